// No window calls another window's methods to move a design value or to make it show one: an
// operation changes the design and tells the design's notice, and every window showing what
// changed refreshes itself. Between windows there remain the showing (show, exec) and the opening
// of a window with what it works on (Open...). Reaching another window's widgets (ui) is the rule
// of the widgets' layers test.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "source_text.h"

namespace {

// What a window may do with another: show it, or open it with what it works on.
bool Allowed(const std::string& method, const std::set<std::string>& extra) {
  return method == "show" || method == "exec" || method == "ui" || method.rfind("Open", 0) == 0 ||
         extra.count(method) > 0;
}

// Calls of another window's methods in one source: through the global instances (Form1->Name(),
// WinKoszty->Name()) or as a static member of a window class the file does not define
// (TForm1::Name()).
std::vector<std::string> OtherWindowsCalls(const std::string& source,
                                           const std::set<std::string>& extra) {
  const std::string code = SourceCode(source);
  std::vector<std::string> calls;
  static const std::regex instanceCall(R"(\b(Form1|Win[A-Z]\w*)\s*->\s*(\w+)\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), instanceCall);
       it != std::sregex_iterator(); ++it) {
    if (!Allowed((*it)[2], extra)) calls.push_back((*it).str());
  }
  static const std::regex staticCall(R"(\b(TForm1|TWin[A-Z]\w*)::(\w+)\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), staticCall);
       it != std::sregex_iterator(); ++it) {
    const std::string window = (*it)[1];
    // A file that defines members of the class at the start of a line is the class's own.
    const std::regex defines("(^|\\n)[A-Za-z][^;{}\\n]*\\b" + window + "::");
    if (std::regex_search(code, defines)) continue;
    if (!Allowed((*it)[2], extra)) calls.push_back((*it).str());
  }
  return calls;
}

TEST(LayersCalls, NoWindowCallsAnotherWindowsMethods) {
  const struct {
    const char* folder;
    std::set<std::string> extra;  // what else the folder's sources may call, and why
  } rows[] = {
      {"main", {"frameGeometry"}},  // where the main window is, to place a window over it
      {"economics", {}},
      {"report", {}},
      {"online", {}},
      {"editors", {}},
      // The start-up builds the windows: it learns whether the main window started, tells the
      // splash that every window exists and gives the fittings window the selection windows it
      // opens.
      {"app", {"StartFailed", "AllWindowsCreated", "SetSelectionWindows"}},
      {"project", {}},
  };
  const std::filesystem::path sources(VINDARGAST_SOURCE);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.folder);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sources / row.folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      ++files;
      for (const std::string& call : OtherWindowsCalls(SourceText(entry.path()), row.extra))
        ADD_FAILURE() << entry.path().filename().string() << " calls " << call;
    }
    EXPECT_GT(files, 0);
  }
}

// The scan itself: what it finds and what it leaves.
TEST(LayersCalls, TheScanFindsCallsNotTheirMentions) {
  const struct {
    const char* source;
    size_t calls;
  } cases[] = {
      {"void X() { WinKoszty->CostItemChanged(); }", 1},
      {"void X() { if (Form1) Form1 -> FollowHydraulics (); }", 1},
      {"void X() { TForm1::FollowInstallationTotal(total); }", 1},
      {"void TForm1::Y() {}\nvoid X() { TForm1::FollowInstallationTotal(total); }", 0},
      {"void X() { WinWyniki->exec(); WinKoszty->show(); WinRaport->OpenFor(design); }", 0},
      {"// WinKoszty->CostItemChanged() was called here\nvoid X() {}", 0},
      {"void X() { Box(\"Form1->ClearResults()\"); }", 0},
      {"void X() { WinOferta->ProducerId = id; }", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OtherWindowsCalls(c.source, {}).size(), c.calls) << c.source;
}

}  // namespace
