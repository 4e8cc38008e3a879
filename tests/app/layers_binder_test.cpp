// The windows that show the design's fields bind them through the one binder: each includes its
// header, none keeps a scheme or a flag of its own against its own writes, and the cost window
// stays small enough to read.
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

TEST(LayersBinder, TheCostWindowStaysShort) {
  const struct {
    const char* file;
    long most;
  } files[] = {{"economics/koszt.cpp", 550}, {"economics/koszt.h", 130}};
  for (const auto& f : files) {
    const std::string text = SourceText(kSources / f.file);
    ASSERT_FALSE(text.empty()) << f.file;
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), f.most) << f.file;
  }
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
