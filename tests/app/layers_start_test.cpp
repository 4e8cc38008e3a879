// The device choice is the act's and the start's writes are the start's operations: no window
// loads a catalogue row into the design's device, holds a writable handle on a device record or
// an index, or runs one of the engine's start operations; and no window's showing runs an act or
// an operation of the design.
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

const Rule kRules[] = {
    {"a catalogue row loaded into a device", R"(\bLoadFromCatalogue\s*\()"},
    {"a writable handle on an index or a count", R"((^|[;{}(,<\n])\s*u?int32_t\s*[&*])"},
    {"a writable handle on a device record",
     R"((^|[;{}(,<\n])\s*(CUrzadzenie|CKolektor|CZasobnik|CSterownik|CNaczynie|CPompaObiegowa|)"
     R"(CIzolacja|CKonstrukcjaWsporcza)\s*[&*])"},
    {"an engine's start operation run by a window",
     R"(\b(costs\s*::\s*StartSheet|choices\s*::\s*(Take\w+|Start\w+))\s*\(|)"
     R"(\bEngine\s*\.\s*(Start\w*|ComputeRequiredTankVolume|ComputeRecordHydraulics|)"
     R"(ReadProjectFile)\s*\()"},
    {"a sheet of the design written by a window",
     R"(\bEngine\s*\.\s*\w+\s*\.\s*(Choose|Type|Tick|Set|Start|Take|Pick)\s*\()"},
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

TEST(LayersStart, NoWindowTakesADeviceOrRunsAStartOperation) {
  int showings = 0;
  const int files = ForEachSource(
      kSources, {"main", "economics", "online", "report", "editors"},
      [&showings](const std::string& name, const std::string& code) {
        for (const Rule& rule : kRules) {
          std::smatch found;
          EXPECT_FALSE(std::regex_search(code, found, std::regex(rule.pattern)))
              << name << " holds " << rule.what << ": " << found.str();
        }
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
      {&kRules[0], "panel.device->LoadFromCatalogue(panel.table->Rows, row, Notifier);"},
      {&kRules[1], "bool ChoosePanel(const DevicePanel& panel, int32_t& index);"},
      {&kRules[1], "std::function<int32_t&()> id;"},
      {&kRules[1], "{ int32_t* index = &Engine.CollectorIndex;"},
      {&kRules[2], "  CUrzadzenie* device = nullptr;"},
      {&kRules[2], "(CKolektor& collector, int row)"},
      {&kRules[3], "costs::StartSheet(Engine, Catalogues.FuelCatalogue.Rows);"},
      {&kRules[3], "Engine.StartFittings();"},
      {&kRules[3], "Engine.StartRun(version.Major, version.Minor);"},
      {&kRules[3], "choices::TakeFirstCollectorUnits(Engine, table, names);"},
      {&kRules[3], "choices::StartInsulation(Engine, price);"},
      {&kRules[3], "Engine.ComputeRequiredTankVolume();"},
      {&kRules[3], "choices::TakeCatalogueRow(Engine, record, table, 0, Notifier);"},
      {&kRules[4], "if (!fuels.empty()) Engine.EcologySheet.Choose(0, fuels[0]);"},
      {&kRules[4], "Engine.Sheet.Tick(costs::Option::Loan, false);"},
      {&kShowingRule, "acts::ComputeRequiredTankVolume();"},
      {&kShowingRule, "start::StartInsulation(Notifier);"},
      {&kShowingRule, "Engine.ComputeRequiredTankVolume();"},
      {&kShowingRule, "catalogue_change::Listed(Engine); acts::CataloguesChanged();"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(CatchesInCodeOnly(c.rule->pattern, c.breaking))
        << c.rule->what << ": " << c.breaking;
  for (const char* allowed :
       {"if (!acts::PickDevice(acts::Device::kPump, row, Notifier)) return;",
        "const CUrzadzenie* device = nullptr;", "ShowDevice(panel, *panel.device);",
        "void ShowDevice(const DevicePanel& panel, const CUrzadzenie& device);",
        "const int32_t& shown = Engine.CollectorIndex;", "int row = PickedRow(panel_);",
        "SetText(edit, General15(Engine.ComputeFieldFlow()));",
        "if (!Engine.Sheet.Ticked(Option::Npv)) return;"})
    for (const Rule& rule : kRules)
      EXPECT_FALSE(std::regex_search(std::string(allowed), std::regex(rule.pattern)))
          << rule.what << ": " << allowed;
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
