#include "project/start_acts.h"

#include <filesystem>
#include <system_error>

#include "engine/catalogue.h"
#include "engine/choices.h"
#include "engine/cost_compute.h"
#include "engine/insulation_cost.h"
#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "project/design_notice.h"
#include "project/device_rows.h"
#include "xml/xmldoc.h"

namespace start {

namespace {

// The thickness whose price the start takes when the pipes are insulated.
constexpr size_t kStartThickness = 4;
// The tank catalogue's column of the capacity.
constexpr size_t kCapacityColumn = 4;

}  // namespace

void StartRun(int32_t versionMajor, int32_t versionMinor) {
  Engine.StartRun(versionMajor, versionMinor);
}

std::vector<std::string> LoadCatalogues() {
  // The run's tables start empty, so that nothing of an earlier loading stands beside a file
  // that could not be read.
  Catalogues = CCatalogues();
  std::vector<std::string> faults;
  for (const CCatalogues::Entry& entry : CCatalogues::Files) {
    const std::string path = entry.fileName;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
      faults.push_back("Z powodu braku pliku " + name + " aplikacje nie może zostać uruchomiona");
      continue;
    }
    // A file that exists but cannot be used ends the start as a missing one does: no window may
    // take rows from a table that was never loaded.
    try {
      CCatalogueTable& table = Catalogues.*entry.table;
      // One reading of the file gives the table and the column names.
      xml::Document document;
      LoadCatalogueTable(document, table, entry.fileName,
                         entry.columnNames ? &(Catalogues.*entry.columnNames) : nullptr);
      if (table.RowCount < 1) throw CatalogueError("katalog nie zawiera żadnego rekordu");
      // The start takes the first collector's unit flow and pressure drop: they must read.
      if (entry.table == &CCatalogues::CollectorCatalogue)
        choices::CheckFirstCollectorUnits(table, Catalogues.CollectorColumnNames);
      if (entry.table == &CCatalogues::ProducerCatalogue) Catalogues.BuildProducerLists();
    } catch (const std::exception& fault) {
      faults.push_back("Z powodu błędu w pliku " + name +
                       " aplikacja nie może zostać uruchomiona:\n" + fault.what());
    }
  }
  Catalogues.ComputeDeviceCount();
  return faults;
}

void StartInputs(const std::string& diameter, const std::string& multiplicity) {
  thermal::StartInputs(Engine, diameter, multiplicity);
}

void TakeFirstCollectorUnits() {
  choices::TakeFirstCollectorUnits(Engine, Catalogues.CollectorCatalogue,
                                   Catalogues.CollectorColumnNames);
}

bool TakeDevice(acts::Device device, int row, WarningNotifier& notifier) {
  if (!choices::TakeCatalogueRow(Engine, acts::RecordOf(device), acts::TableOf(device), row,
                                 notifier))
    return false;
  acts::Choose(device);
  project::Tell(project::kDevices);
  return true;
}

bool TakeFirstTank(WarningNotifier& notifier) {
  const float required = Engine.ComputeRequiredTankVolume();
  int row = Engine.Tank1Index;
  if (Engine.LiczbaZasobnikow == 1) {
    const CCatalogueTable& table = Catalogues.TankCatalogue;
    const int rows = std::min(table.RowCount, int(table.Rows.size()));
    for (int i = 0; i < rows; ++i) {
      const std::vector<std::string>& cells = table.Rows[size_t(i)];
      if (kCapacityColumn < cells.size() && ReadFloat(cells[kCapacityColumn]) > required) {
        row = i;
        break;
      }
    }
  }
  if (!choices::TakeCatalogueRow(Engine, choices::Record::kFirstTank, Catalogues.TankCatalogue, row,
                                 notifier))
    return false;
  choices::ChooseTank(Engine, choices::Tank::kFirst, *Engine.SelectedTank);
  project::Tell(project::kDevices);
  return true;
}

void TakeCity(const std::vector<std::string>& row) {
  choices::ChooseCity(Engine, row);
  project::Tell(project::kLocation);
}

void StartInsulation(WarningNotifier& notifier) {
  choices::TakeInsulationThicknesses(Engine);
  if (choices::TakeCatalogueRow(Engine, choices::Record::kInsulation,
                                Catalogues.InsulationCatalogue, 0, notifier)) {
    const std::vector<ThicknessOffer> listed = ThicknessesOf(
        Catalogues.ThicknessCatalogue, Engine.SelectedInsulation->ID, Engine.PipeDiameterText);
    choices::StartInsulation(Engine, listed.size() < kStartThickness
                                         ? 0.0f
                                         : ReadFloat(listed[kStartThickness - 1].price));
    project::Tell(project::kDevices);
  }
  choices::TakeCatalogueRow(Engine, choices::Record::kStructure, Catalogues.StructureCatalogue, 0,
                            notifier);
}

void StartFittings() {
  Engine.StartFittings();
}

void StartCostSheet() {
  costs::StartSheet(Engine, Catalogues.FuelCatalogue.Rows);
}

void StartEcologySheet() {
  const CatalogueRows& fuels = Catalogues.FuelCatalogue.Rows;
  if (!fuels.empty()) Engine.EcologySheet.Choose(0, fuels[0]);
}

bool ReadDefaults(const std::string& path) {
  const project::DesignNotice::Hold act;
  if (Engine.ReadProjectFile(path) <= 0) return false;
  acts::TellRecordHydraulics();
  return true;
}

}  // namespace start
