// Every act of the user is one operation of the design (project/acts.h): the windows call it and
// show the design on the notice. No window applies the rule of what follows a change, nor casts
// the design's read-only view writable. (That no window tells the notice or runs an operation on
// the design, the compiler keeps: the window folders see neither Tell nor a writable design.)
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
    // The one write the compiler lets through: a cast of the read-only view. A window's own casts
    // for a C library (a char* of its own buffer) name neither the design nor its types.
    {"the design's view cast writable",
     R"(\bconst_cast\s*<[^>;]*\b(C[A-Z]\w*|\w*Sheet|ReportHeader|OwnedDevice|auto|int32_t|float)\b|)"
     R"(\bconst_cast\s*<[^>;]*>\s*\([^;]*\b(Engine|Catalogues)\b)"},
};

TEST(LayersActs, NoWindowFollowsOrCastsTheDesignWritable) {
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
      {&kRules[2], "const_cast<CVindargast2&>(Engine).LiczbaOsob = 3;"},
      {&kRules[2], "auto& tables = const_cast<CCatalogues&>(Catalogues);"},
      {&kRules[2], "const_cast<costs::CostSheet&>(Engine.Sheet).Tick(option, true);"},
      {&kRules[2], "const_cast<int32_t&>(Engine.LiczbaOsob) = 1;"},
      {&kRules[2], "std::string& text = const_cast<std::string&>(Engine.Report.texts[0]);"},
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
        "if (thermal::Ticked(Engine, option)) return;", "const project::DesignNotice::Hold hold;",
        "options.tmpdir = const_cast<char*>(folder.constData());",
        "char* in = const_cast<char*>(bytes.data());"})
    for (const Rule& rule : kRules)
      EXPECT_FALSE(std::regex_search(std::string(allowed), std::regex(rule.pattern)))
          << rule.what << ": " << allowed;
}

}  // namespace
