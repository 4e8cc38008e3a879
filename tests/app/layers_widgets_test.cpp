// A window shows the design and writes only its own widgets: no file of a window folder reads or
// writes another window's widgets (through its form, `X->ui`, or a widget member of its instance),
// and no catalogue is read through a window (the catalogues are held beside Engine). A file
// belongs to the windows whose methods it defines; a file defining none belongs to no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "source_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Sources() {
  static const fs::path sources(VINDARGAST_SOURCE);
  return sources;
}

// The global windows: instance name to class name, from their one declaration.
std::map<std::string, std::string> Windows() {
  std::map<std::string, std::string> windows;
  const std::string text = SourceText(Sources() / "app" / "windows.h");
  static const std::regex declaration(R"(extern\s+(T[A-Za-z0-9_]+)\s*\*\s*([A-Za-z0-9_]+)\s*;)");
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
    windows[(*it)[2]] = (*it)[1];
  return windows;
}

// The names of the widgets of every form: a window's class name to its widget names.
std::map<std::string, std::set<std::string>> Widgets() {
  std::map<std::string, std::set<std::string>> widgets;
  static const std::regex form(R"re(<widget class="[A-Za-z]+" name="(T[A-Za-z0-9_]+)">)re");
  static const std::regex widget(
      R"re(<(?:widget|action) class="[A-Za-z]+" name="([A-Za-z0-9_]+)">)re");
  static const std::regex action(R"re(<action name="([A-Za-z0-9_]+)">)re");
  for (const auto& entry : fs::recursive_directory_iterator(Sources())) {
    if (entry.path().extension() != ".ui") continue;
    const std::string text = SourceText(entry.path());
    std::smatch top;
    if (!std::regex_search(text, top, form)) continue;
    std::set<std::string>& names = widgets[top[1]];
    for (const std::regex* pattern : {&widget, &action})
      for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it)
        names.insert((*it)[1]);
  }
  return widgets;
}

struct Breach {
  std::string file;
  std::string what;
};

// Every place in `folder` where a file reaches another window's widgets or a catalogue through a
// window.
std::vector<Breach> Breaches(const std::string& folder) {
  static const std::map<std::string, std::string> windows = Windows();
  static const std::map<std::string, std::set<std::string>> widgets = Widgets();
  std::vector<Breach> breaches;
  for (const auto& entry : fs::directory_iterator(Sources() / folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string code = SourceCode(SourceText(entry.path()));
    const std::string file = folder + "/" + entry.path().filename().string();
    // The windows whose methods the file defines or whose class it declares.
    std::set<std::string> own;
    for (const auto& [instance, type] : windows) {
      // A definition starts its line (a call of a static method is indented).
      if (std::regex_search(
              code, std::regex("(^|\\n)[A-Za-z][^;{}\\n]*\\b" + type + "::~?\\w+\\s*\\(")) ||
          std::regex_search(code, std::regex("class\\s+" + type + "\\s*:")))
        own.insert(type);
    }
    for (const auto& [instance, type] : windows) {
      if (own.count(type)) continue;
      const std::regex reach("\\b" + instance + "\\s*->\\s*([A-Za-z0-9_]+)");
      for (std::sregex_iterator it(code.begin(), code.end(), reach), end; it != end; ++it) {
        const std::string member = (*it)[1];
        const auto form = widgets.find(type);
        const bool widget =
            member == "ui" || (form != widgets.end() && form->second.count(member) > 0);
        if (widget) breaches.push_back({file, instance + "->" + member});
        if (member.find("Catalogue") != std::string::npos)
          breaches.push_back({file, instance + "->" + member + " (a catalogue)"});
      }
    }
    // Another window's form by its generated header or its type.
    for (const auto& form : widgets) {
      const std::string& type = form.first;
      if (own.count(type)) continue;
      if (std::regex_search(code, std::regex("\\bUi::" + type + "\\b")))
        breaches.push_back({file, "Ui::" + type});
    }
  }
  return breaches;
}

struct FolderCase {
  const char* folder;
  friend void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.folder; }
};

class WindowFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(WindowFolder, ReachesNoOtherWindowsWidgetsAndNoCatalogueThroughAWindow) {
  const std::string folder = GetParam().folder;
  for (const Breach& breach : Breaches(folder)) ADD_FAILURE() << breach.file << ": " << breach.what;
}

INSTANTIATE_TEST_SUITE_P(Layers, WindowFolder,
                         ::testing::Values(FolderCase{"main"}, FolderCase{"economics"},
                                           FolderCase{"report"}, FolderCase{"online"},
                                           FolderCase{"editors"}, FolderCase{"app"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// What the folders above the main window's share with it sits below them all (the notice's follow
// helper in src/project; the number format, the month names, the grid painter, the decimal key
// filter, the pictures and the vendor's addresses in src/platform): none of them includes a header
// of src/main, so a window there cannot reach the main window's class or its form.
// An include of a header of src/main at the start of a line (a comment cannot start one).
const std::regex& MainHeader() {
  static const std::regex header(R"re((^|\n)[ \t]*#[ \t]*include[ \t]*["<]main/([^">\n]+)[">])re");
  return header;
}

TEST(LayersIncludes, ReportEconomicsAndOnlineIncludeNoHeaderOfTheMainWindowsFolder) {
  for (const char* folder : {"report", "economics", "online"}) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Sources() / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      ++files;
      const std::string text = SourceText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), MainHeader()), end; it != end; ++it)
        ADD_FAILURE() << folder << "/" << entry.path().filename().string() << " includes main/"
                      << (*it)[2];
    }
    EXPECT_GT(files, 0) << folder;
  }
}

TEST(LayersIncludes, TheRuleFindsIncludesNotTheirMentions) {
  const struct {
    const char* source;
    bool found;
  } cases[] = {
      {"#include \"main/vindargast.h\"\n", true},     {"x;\n  #  include <main/pompa.h>\n", true},
      {"// #include \"main/vindargast.h\"\n", false}, {"#include \"platform/gridcell.h\"\n", false},
      {"#include \"ui_main/x.h\"\n", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::regex_search(std::string(c.source), MainHeader()), c.found) << c.source;
}

// The rule sees what it must: the main window's own widgets are its own, the set opener's reach
// into them is not (a fixture of two lines, so that a rule that finds nothing cannot pass).
TEST(LayersRule, KnowsTheWindowsAndTheirWidgets) {
  const std::map<std::string, std::string> windows = Windows();
  ASSERT_EQ(windows.count("Form1"), 1u);
  EXPECT_EQ(windows.at("Form1"), "TForm1");
  const std::map<std::string, std::set<std::string>> widgets = Widgets();
  ASSERT_EQ(widgets.count("TForm1"), 1u);
  EXPECT_EQ(widgets.at("TForm1").count("Label61"), 1u);
  EXPECT_EQ(widgets.at("TForm2").count("ProgressBar1"), 1u);
  EXPECT_EQ(SourceCode("a // Form1->ui()\n\"Form1->ui()\" b"), "a \n\"\" b");
}

}  // namespace
