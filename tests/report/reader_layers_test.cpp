// The report and the project file read the design, never the windows that edit it: no file of
// theirs includes the form or the header of the cost, fittings, insulation or ecology windows, or
// names their instances to reach their widgets. Writing a report or a project then cannot change
// what those windows hold, and an open reaches them only through the design-opened notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "source_text.h"

namespace {

// What a reader of the design must not name: the windows' forms, their headers and instances.
const char* const kWindowNames[] = {"ui_koszt.h",        "ui_Armatura.h",
                                    "ui_izolacja.h",     "ui_kalkulatorEkologiczny.h",
                                    "economics/koszt.h", "economics/Armatura.h",
                                    "main/izolacja.h",   "economics/kalkulatorEkologiczny.h",
                                    "WinKoszty",         "WinArmatura",
                                    "WinIzolacja",       "WinKalkulatorEkologiczny",
                                    "TWinKoszty",        "TWinArmatura",
                                    "TWinIzolacja",      "TWinKalkulatorEkologiczny"};

TEST(ReaderLayers, TheReportAndTheProjectFileNameNoFormNorWindowOfTheEconomicDesign) {
  const std::filesystem::path sources(VINDARGAST_SOURCE);
  for (const char* folder : {"report", "project"}) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sources / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      ++files;
      const std::string text = SourceText(entry.path());
      for (const char* name : kWindowNames)
        EXPECT_EQ(text.find(name), std::string::npos) << entry.path() << " names " << name;
    }
    EXPECT_GT(files, 0) << folder;
  }
}

// The cost window, the fittings window and the ecological calculator show the design and write
// nothing into another window: the main window and the results window show the economic results
// from the design themselves.
TEST(ReaderLayers, TheEconomicWindowsReachNoOtherWindowsWidgets) {
  const std::regex otherWindowsWidgets(R"(\b(Form[0-9]|Win[A-Za-z]+)->ui\(\))");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(VINDARGAST_SOURCE) / "economics")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++files;
    const std::string text = SourceText(entry.path());
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, otherWindowsWidgets))
        << entry.path() << " reaches " << found.str();
  }
  EXPECT_GT(files, 0);
}

// The string literals of a source, outside its comments and includes, that hold a word (two
// letters in a row).
std::set<std::string> Texts(const std::string& source) {
  static const std::regex word("[A-Za-z]{2,}");
  std::set<std::string> texts;
  for (size_t at = 0; at < source.size(); ++at) {
    const bool lineStart = at == 0 || source[at - 1] == '\n';
    if (source.compare(at, 2, "//") == 0 || (lineStart && source[at] == '#')) {
      // A comment or an include to the end of its line.
      at = source.find('\n', at);
      if (at == std::string::npos) break;
    } else if (source.compare(at, 2, "/*") == 0) {
      at = source.find("*/", at);
      if (at == std::string::npos) break;
      ++at;
    } else if (source[at] == '\'') {
      // A character: '"' is no literal.
      while (++at < source.size() && source[at] != '\'')
        if (source[at] == '\\') ++at;
    } else if (source[at] == '"') {
      std::string text;
      while (++at < source.size() && source[at] != '"') {
        if (source[at] == '\\') text += source[at++];
        text += source[at];
      }
      if (std::regex_search(text, word)) texts.insert(text);
    }
  }
  return texts;
}

std::set<std::string> EngineTexts() {
  std::set<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(VINDARGAST_SOURCE) / "engine")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::set<std::string> file = Texts(SourceText(entry.path()));
    texts.insert(file.begin(), file.end());
  }
  return texts;
}

// The cost window shows the design's cost sheet: its messages, units and captions of the design
// are the engine's, never a copy of them in the window; the window writes no figure of the cost
// record and reads no number from its edits.
TEST(ReaderLayers, TheCostWindowHoldsNoCopyOfTheSheetsRules) {
  const std::string window =
      SourceText(std::filesystem::path(VINDARGAST_SOURCE) / "economics/koszt.cpp");
  const std::set<std::string> engine = EngineTexts();
  for (const std::string& text : Texts(window))
    EXPECT_EQ(engine.count(text), 0u) << "the engine holds \"" << text << '"';
  const struct {
    const char* what;
    const char* pattern;
  } rules[] = {
      {"a figure of the cost record written", R"(\bCosts\s*\.\s*\w+(\(\))?\s*=[^=])"},
      {"a cost record taken to write", R"(CKoszty\s*&)"},
      {"a number read from an edit", R"(\bRead(Float|Int)\s*\()"},
      {"a heating type's number", R"(\bk(LastHeatingType|HeatPump)\s*=)"},
  };
  for (const auto& rule : rules) {
    std::smatch found;
    EXPECT_FALSE(std::regex_search(window, found, std::regex(rule.pattern)))
        << rule.what << ": " << found.str();
  }
}

// The scans find what they look for.
TEST(ReaderLayers, TheScanFindsAWindowNamedInASource) {
  const std::string text = SourceText(std::filesystem::path(VINDARGAST_SOURCE) / "app/windows.h");
  EXPECT_NE(text.find("WinKoszty"), std::string::npos);
  // A line that reaches another window's widgets (no source of the program need still hold one).
  const std::string reach = "  Form3->ui().Edit1->setText(text);";
  EXPECT_TRUE(std::regex_search(reach, std::regex(R"(\b(Form[0-9]|Win[A-Za-z]+)->ui\(\))")));
  // A text the sheet holds, in a source that names it.
  EXPECT_EQ(Texts(SourceText(std::filesystem::path(VINDARGAST_SOURCE) / "engine/cost_sheet.cpp"))
                .count("Sprawność procesu"),
            1u);
  EXPECT_EQ(EngineTexts().count("Sprawność procesu"), 1u);
}

}  // namespace
