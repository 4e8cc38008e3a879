// The report and the project file read the design, never the windows that edit it: no file of
// theirs includes the form or the header of the cost, fittings, insulation or ecology windows, or
// names their instances to reach their widgets. Writing a report or a project then cannot change
// what those windows hold, and an open reaches them only through the design-opened notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
      const std::string text = Contents(entry.path());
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
    const std::string text = Contents(entry.path());
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, otherWindowsWidgets))
        << entry.path() << " reaches " << found.str();
  }
  EXPECT_GT(files, 0);
}

// The scans find what they look for.
TEST(ReaderLayers, TheScanFindsAWindowNamedInASource) {
  const std::string text = Contents(std::filesystem::path(VINDARGAST_SOURCE) / "app/windows.h");
  EXPECT_NE(text.find("WinKoszty"), std::string::npos);
  const std::string menu =
      Contents(std::filesystem::path(VINDARGAST_SOURCE) / "main/vindargast_menu.cpp");
  EXPECT_TRUE(std::regex_search(menu, std::regex(R"(\b(Form[0-9]|Win[A-Za-z]+)->ui\(\))")));
}

}  // namespace
