// A showing changes nothing: no window's showing runs an act, a start operation or an operation
// of the design. (That no window writes the design, its devices or its indexes, or runs one of the
// engine's start operations on it, the compiler keeps: the window folders see it read-only.)
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "source_text.h"

namespace {

const std::filesystem::path kSources(VINDARGAST_SOURCE);

struct Rule {
  const char* what;
  const char* pattern;
};

// What a showing must not do: run an act or a start operation.
const Rule kShowingRule = {
    "an act at a showing",
    R"(\b(acts|start)\s*::\s*[A-Z]\w*\s*\(|\bEngine\s*\.\s*(Start|Compute)\w*)"
    R"(\s*\((?!\s*\)\s*const))"};

// The bodies of the showing handlers of a source: FormShow, showEvent and setVisible.
std::vector<std::string> ShowingBodies(const std::string& code) {
  std::vector<std::string> bodies;
  const std::regex head(R"(\b\w+\s*::\s*(FormShow|showEvent|setVisible)\s*\([^)]*\)\s*\{)");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), head); it != std::sregex_iterator();
       ++it) {
    size_t at = size_t(it->position() + it->length());
    int depth = 1;
    const size_t from = at;
    while (at < code.size() && depth > 0) {
      if (code[at] == '{') ++depth;
      if (code[at] == '}') --depth;
      ++at;
    }
    bodies.push_back(code.substr(from, at - from));
  }
  return bodies;
}

TEST(LayersStart, NoWindowsShowingRunsAnAct) {
  int showings = 0;
  const int files = ForEachSource(
      kSources, {"main", "economics", "online", "report", "editors"},
      [&showings](const std::string& name, const std::string& code) {
        for (const std::string& body : ShowingBodies(code)) {
          ++showings;
          std::smatch found;
          EXPECT_FALSE(std::regex_search(body, found, std::regex(kShowingRule.pattern)))
              << name << " holds " << kShowingRule.what << ": " << found.str();
        }
      });
  EXPECT_GT(files, 0) << "the scan reads the sources";
  EXPECT_GT(showings, 10) << "the scan finds the showings";
}

// The rules see what they are meant to see, and not in a comment; what a window may do passes.
TEST(LayersStart, EachRuleCatchesWhatItForbids) {
  const struct {
    const Rule* rule;
    const char* breaking;
  } cases[] = {
      {&kShowingRule, "acts::ComputeRequiredTankVolume();"},
      {&kShowingRule, "start::StartInsulation(Notifier);"},
      {&kShowingRule, "Engine.ComputeRequiredTankVolume();"},
      {&kShowingRule, "catalogue_change::Listed(Engine); acts::CataloguesChanged();"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(CatchesInCodeOnly(c.rule->pattern, c.breaking))
        << c.rule->what << ": " << c.breaking;
  EXPECT_FALSE(std::regex_search(std::string("ShowRequiredVolume(grid, Engine.RequiredVolume());"),
                                 std::regex(kShowingRule.pattern)));

  // The showing's body is found, an act after it is not in it.
  const std::vector<std::string> bodies = ShowingBodies(
      "void TWinX::FormShow() {\n  if (a) { Show(); }\n  Fill();\n}\n"
      "void TWinX::Pick() { acts::PickTank(false, row, Notifier); }\n");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("Fill();"), std::string::npos);
  EXPECT_EQ(bodies[0].find("PickTank"), std::string::npos);
}

}  // namespace
