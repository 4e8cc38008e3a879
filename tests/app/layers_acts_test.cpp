// Every act of the user is one operation of the design (project/acts.h): the windows call it and
// show the design on the notice. No window applies the rule of what follows a change, tells the
// notice itself or runs one of the design's operations on the global design.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "source_text.h"

namespace {

const std::filesystem::path kSources(VINDARGAST_SOURCE);

struct Rule {
  const char* what;
  const char* pattern;
};

const Rule kRules[] = {
    {"the rule of what follows applied", R"(\bdesign_follow\s*::\s*\w+\s*\()"},
    {"the engine's rule applied", R"(\bfollow\s*::\s*(Follow|ClearResults)\s*\()"},
    {"the notice told", R"(\bproject\s*::\s*Tell\s*\(|\bDesignNotice\b[^;]*\.\s*Tell\s*\()"},
    {"a choice of the design made on the global design",
     R"(\b(choices|setfile|thermal)\s*::\s*(Choose\w*|Pick\w*|LeaveSet|LeaveOutdoorPipes|Start\w*|ApplySet|Tick|Type|Compute)\s*\([^;]*\bEngine\b)"},
};

TEST(LayersActs, NoWindowFollowsOrTellsByItself) {
  const int files =
      ForEachSource(kSources, {"main", "economics", "online", "report", "editors", "app"},
                    [](const std::string& name, const std::string& code) {
                      for (const Rule& rule : kRules) {
                        std::smatch found;
                        EXPECT_FALSE(std::regex_search(code, found, std::regex(rule.pattern)))
                            << name << " holds " << rule.what << ": " << found.str();
                      }
                    });
  EXPECT_GT(files, 0) << "the scan reads the sources";
}

// The rules see what they are meant to see, and not in a comment.
TEST(LayersActs, EachRuleCatchesWhatItForbids) {
  const struct {
    const Rule* rule;
    const char* breaking;
  } cases[] = {
      {&kRules[0], "design_follow::Follow(follow::Change::ThermalInput);"},
      {&kRules[0], "design_follow::CataloguesChanged();"},
      {&kRules[1], "follow::Follow(Engine, follow::Change::Replaced);"},
      {&kRules[1], "follow::ClearResults(Engine);"},
      {&kRules[2], "project::Tell(project::kDevices);"},
      {&kRules[2], "project::DesignNotice::Instance().Tell(project::kInputs);"},
      {&kRules[3], "choices::ChooseTankRow(Engine, choices::Tank::kFirst, tank, row);"},
      {&kRules[3], "choices::LeaveSet(Engine, Catalogues.ThicknessCatalogue);"},
      {&kRules[3], "setfile::ApplySet(set, Engine);"},
      {&kRules[3], "thermal::Type(Engine, field, text);"},
      {&kRules[3], "thermal::Tick(Engine, thermal::Option::Pool, on);"},
      {&kRules[3], "thermal::Compute(Engine, follow::ElectricityPrice())"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(std::regex_search(std::string(c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what << ": " << c.breaking;
    EXPECT_FALSE(
        std::regex_search(SourceCode(std::string("// ") + c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what << " in a comment";
  }
  // Calling an act, listening to the notice or reading the design is none of them.
  for (const char* allowed :
       {"acts::PickTank(false, row);", "acts::Tick(thermal::Option::Pool, on);",
        "platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed,",
        "if (thermal::Ticked(Engine, option)) return;", "const project::DesignNotice::Hold hold;"})
    for (const Rule& rule : kRules)
      EXPECT_FALSE(std::regex_search(std::string(allowed), std::regex(rule.pattern)))
          << rule.what << ": " << allowed;
}

}  // namespace
