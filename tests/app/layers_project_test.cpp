// The project files read and write the design, never a window: no file of src/project includes a
// header of a window folder or a window's form, names a window's instance or reaches a widget.
// Whatever a window must do after an open it does itself, on the design's notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "source_text.h"

namespace {

// Set by the build: __FILE__ may be relative under a compiler cache.
const std::filesystem::path kSources(VINDARGAST_SOURCE);

// A source without its comments, so that a comment may name a window.
std::string WithoutComments(const std::string& source) {
  static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
  return std::regex_replace(source, comment, "");
}

struct Rule {
  const char* what;
  const char* pattern;
};

// What a file of src/project must not hold.
const Rule kRules[] = {
    {"a header of the main window's folder", R"(#include\s*["<]main/)"},
    {"a header of the report's folder", R"(#include\s*["<]report/)"},
    {"a header of the economics folder", R"(#include\s*["<]economics/)"},
    {"a header of the online folder", R"(#include\s*["<]online/)"},
    {"a header of the editors' folder", R"(#include\s*["<]editors/)"},
    {"the windows' instances", R"(#include\s*["<]app/)"},
    {"a window's form", R"(#include\s*["<]ui_)"},
    {"a window's instance", R"(\b(Form[0-9]|Win[A-Z][A-Za-z0-9]*)\b)"},
    {"a window's widgets", R"((->|\.)ui\(\))"},
    {"a widget class", R"(\bQ(LineEdit|CheckBox|ComboBox|Label|TableWidget|RadioButton)\b)"},
};

TEST(LayersProject, TheProjectFilesReachNoWindow) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSources / "project")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++files;
    const std::string text = WithoutComments(SourceText(entry.path()));
    for (const Rule& rule : kRules) {
      std::smatch found;
      EXPECT_FALSE(std::regex_search(text, found, std::regex(rule.pattern)))
          << entry.path().filename() << " holds " << rule.what << ": " << found.str();
    }
  }
  EXPECT_GT(files, 0);
}

// The rules see what they are meant to see: each catches a line that breaks it.
TEST(LayersProject, EachRuleCatchesWhatItForbids) {
  const char* const breaking[] = {
      "#include \"main/vindargast.h\"",
      "#include \"report/raport.h\"",
      "#include \"economics/koszt.h\"",
      "#include \"online/zestawy.h\"",
      "#include \"editors/AddZasobnik.h\"",
      "#include \"app/windows.h\"",
      "#include \"ui_raport.h\"",
      "if (WinRaport) return;",
      "form.ui().Label49",
      "QLineEdit* edit",
  };
  static_assert(std::size(breaking) == std::size(kRules));
  for (size_t i = 0; i < std::size(kRules); ++i) {
    EXPECT_TRUE(std::regex_search(std::string(breaking[i]), std::regex(kRules[i].pattern)))
        << kRules[i].what;
    EXPECT_FALSE(std::regex_search(WithoutComments(std::string("// ") + breaking[i]),
                                   std::regex(kRules[i].pattern)))
        << kRules[i].what << " in a comment";
  }
}

}  // namespace
