// The windows that show the design's fields bind them through the one binder: each includes its
// header, none keeps a scheme or a flag of its own against its own writes, and the cost windows
// read no edit back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "source_text.h"

namespace {

const std::filesystem::path kSources(VINDARGAST_SOURCE);

// A window's header and source, read as one.
// A window's header and code; the main window keeps its inputs in a file of their own.
std::string WindowCode(const std::string& window) {
  std::string text =
      SourceText(kSources / (window + ".h")) + "\n" + SourceText(kSources / (window + ".cpp"));
  const std::filesystem::path inputs = kSources / (window + "_inputs.cpp");
  if (std::filesystem::exists(inputs)) text += "\n" + SourceText(inputs);
  return SourceCode(text);
}

const char* const kBoundWindows[] = {"main/vindargast", "economics/koszt", "economics/Armatura",
                                     "economics/kalkulatorEkologiczny"};

// A flag that stops a window's own writes coming back as edits, or that mirrors what the design
// holds; and the hand-made binding schemes the binder replaced.
const char* const kForbidden[] = {
    R"(\bbuilding_\b)",          R"(\brefreshing_\b)",      R"(\btelling_\b)",
    R"(\bshowing_\b)",           R"(\bshowingSheet_\b)",    R"(\btickingFromCode_\b)",
    R"(\bresultsShown_\b)",      R"(\bsubsidyComputed_\b)", R"(\btyping_\b)",
    R"(\bBindings\s*\()",        R"(\bEditOf\s*\()",        R"(\bItemEdit\s*\()",
    R"(\bTakeOverWidgets\s*\()", R"(\bForward\s*\()",       R"(\bKinds\s*\(\s*\))",
    R"(QScopedValueRollback)",
};

const std::regex& BinderInclude() {
  static const std::regex include(R"re((^|\n)[ \t]*#[ \t]*include[ \t]*"platform/binder\.h")re");
  return include;
}

std::string Found(const std::string& code) {
  for (const char* pattern : kForbidden) {
    std::smatch found;
    if (std::regex_search(code, found, std::regex(pattern))) return found.str();
  }
  return {};
}

TEST(LayersBinder, TheWindowsIncludeTheBinderAndKeepNoSchemeOrFlagOfTheirOwn) {
  for (const char* window : kBoundWindows) {
    SCOPED_TRACE(window);
    const std::string header = SourceText(kSources / (std::string(window) + ".h"));
    EXPECT_TRUE(std::regex_search(header, BinderInclude()));
    EXPECT_EQ(Found(WindowCode(window)), "");
  }
}

// An edit's text read back as a value of the design: the cost windows show the design and pass
// what is typed; "OBLICZ", the checks on leaving and the messages read the design.
const char* const kEditReads[] = {
    R"(->text\(\)\s*\.\s*(toStdString|toUtf8|toLatin1|toDouble|toFloat|toInt|isEmpty)\b)",
    R"(\b(ReadFloat|ReadInt|ReadsAsFloat|GrowthInRange)\s*\([^;]*->text\(\))",
};

std::string EditRead(const std::string& code) {
  for (const char* pattern : kEditReads) {
    std::smatch found;
    if (std::regex_search(code, found, std::regex(pattern))) return found.str();
  }
  return {};
}

TEST(LayersBinder, TheCostWindowsReadNoEditBack) {
  for (const char* window : {"economics/koszt", "economics/kalkulatorEkologiczny"}) {
    SCOPED_TRACE(window);
    EXPECT_EQ(EditRead(WindowCode(window)), "");
  }
  const struct {
    const char* source;
    bool flagged;
  } cases[] = {
      {"items[i] = items_[i]->text().toStdString();", true},
      {"if (costs::GrowthInRange(ui().ERocznyWzrostCen->text().toStdString())) return;", true},
      {"if (field && field->text().isEmpty()) {", true},
      {"const float v = ReadFloat(edit->text().toUtf8().constData());", true},
      {"caption << label->text();", false},
      {"if (edit->text() != shown) edit->setText(shown);", false},
      {"// the edit->text().toStdString() read went", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!EditRead(SourceCode(c.source)).empty(), c.flagged) << c.source;
}

// The cost windows' acts are operations of src/project: no file of src/economics applies the
// follow rule or tells the notice itself, and the cost sheet follows the design's basis in the
// engine's operations alone.
TEST(LayersBinder, TheCostWindowsLeaveTheFollowRuleToTheirActs) {
  const std::regex acting(R"(\b(design_follow::Follow|project::Tell)\s*\()");
  const std::regex basis(R"(\bFollowDesignBasis\s*\()");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    ++files;
    const std::string folder = path.parent_path().filename().string();
    const std::string code = SourceCode(SourceText(path));
    if (folder == "economics") {
      EXPECT_FALSE(std::regex_search(code, acting)) << path;
    }
    if (folder != "engine") {
      EXPECT_FALSE(std::regex_search(code, basis)) << path;
    }
  }
  EXPECT_GT(files, 100) << "the scan reads the sources";
}

// The rules see what they must, and not in a comment or a message.
TEST(LayersBinder, TheRulesFindFlagsSchemesAndIncludesNotTheirMentions) {
  const struct {
    const char* source;
    bool flagged;
  } flags[] = {
      {"bool building_ = false;", true},
      {"if (refreshing_) return;", true},
      {"const QScopedValueRollback<bool> telling(telling_, true);", true},
      {"for (const Binding& b : Bindings()) {", true},
      {"QLineEdit* edit = EditOf(field);", true},
      {"TakeOverWidgets();", true},
      {"// the refreshing_ flag went", false},
      {"Notice(\"building_\");", false},
      {"bool twoSubsidiesWarned_ = false;", false},
      {"binder_.Show();", false},
  };
  for (const auto& c : flags)
    EXPECT_EQ(!Found(SourceCode(c.source)).empty(), c.flagged) << c.source;
  const struct {
    const char* source;
    bool found;
  } includes[] = {
      {"#include \"platform/binder.h\"\n", true},
      {"x;\n  #  include \"platform/binder.h\"\n", true},
      {"// #include \"platform/binder.h\"\n", false},
      {"#include \"platform/binder_extra.h\"\n", false},
  };
  for (const auto& c : includes)
    EXPECT_EQ(std::regex_search(std::string(c.source), BinderInclude()), c.found) << c.source;
}

}  // namespace
