// The project writer and reader of the design: the format of project_format.h joined to the
// design's cost and calculator sheets and the catalogues beside Engine. Every value comes from
// the design and goes into it; the windows hear of an open through the design notice and show
// the design themselves.
#include <QString>
#include <array>
#include <exception>

#include "engine/catalogue.h"
#include "engine/cost_compute.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/message_box.h"
#include "project/design_notice.h"
#include "project/project_format.h"
#include "project/project_windows.h"
#include "xml/atomic_file.h"

namespace project {

namespace {

// The cost sheet's loan fields in the order of the file.
constexpr std::array<costs::Field, 9> kLoanFields = {
    costs::Field::CollectorArea,  costs::Field::EligibleCost, costs::Field::LoanPercent,
    costs::Field::LoanAmount,     costs::Field::InterestRate, costs::Field::CommissionRate,
    costs::Field::OtherLoanCosts, costs::Field::LoanMonths,   costs::Field::WaitingMonths};

// An older file holds the cost window's fuel data of the type last chosen there ("Nazwa_paliwa")
// beside another heating type chosen in the ecological calculator since: those data would price
// the heating type's fuel at the other's price (coal at electricity's 1.05 zł a tonne). The
// heating type opens with its own catalogue data; a file whose choices agree opens as saved.
void TakeHeatingTypesData(CVindargast2& design, WindowUpdates& updates,
                          const CatalogueRows& fuels) {
  CKoszty& costs = design.Costs;
  const int32_t type = costs.TypOgrzewania;
  if (type < 0 || type > costs::kLastHeatingType || static_cast<size_t>(type) >= fuels.size())
    return;
  const costs::FuelRow row = costs::FuelRowOf(fuels[static_cast<size_t>(type)]);
  costs::CostSheet& sheet = design.Sheet;
  // The fuel is named by the heating type, whichever window shows it first, or the report.
  costs.FuelName = row.name;
  if (type == design.NazwaPaliwa) {
    sheet.OpenHeating(type, type, row);
    // The fuel data as saved; a heat pump saved without a COP (an older file) takes the
    // catalogue's, never a COP of 0.
    sheet.Set(costs::Field::CalorificValue, StoredFloatText(costs.WartoscOpalowa, 4),
              costs::Origin::File);
    if (type == costs::kHeatPump && !(costs.HeatPumpCop > 0)) {
      sheet.Set(costs::Field::Efficiency, row.efficiency, costs::Origin::Catalogue);
    } else {
      sheet.Set(costs::Field::Efficiency, StoredFloatText(costs.Efficiency(), 4),
                costs::Origin::File);
    }
    return;
  }
  sheet.Set(costs::Field::Vat, updates.vat.value_or(sheet.At(costs::Field::Vat).text),
            costs::Origin::File);
  sheet.OpenHeating(type, design.NazwaPaliwa, row);
  updates.fuelPriceGross = sheet.At(costs::Field::FuelPriceGross).text;
  updates.fuelPriceNet = sheet.At(costs::Field::FuelPriceNet).text;
  if (ReadsAsFloat(row.calorificValue)) costs.WartoscOpalowa = ReadFloat(row.calorificValue);
  if (ReadsAsFloat(row.efficiency)) costs.Efficiency() = ReadFloat(row.efficiency);
  design.NazwaPaliwa = type;
}

// The calculator's inputs the file gives, as saved; those it lacks stay as they were.
void TakeEcologyInputs(CVindargast2& design, const WindowUpdates& updates) {
  for (size_t i = 0; i < updates.ecology.size(); ++i) {
    if (updates.ecology[i])
      design.EcologySheet.Set(static_cast<int>(i), *updates.ecology[i], costs::Origin::File);
  }
}

void ReadFailed(const char* text) {
  platform::MessageBox(QString::fromUtf8(text), QStringLiteral("Uwaga"), platform::Icon::Warning);
}

}  // namespace

// The cost window's inputs the file gives, as saved (neither fuel price follows the other), its
// amounts held against the gross total of the design as opened.
void TakeCostInputs(CVindargast2& design, const WindowUpdates& u) {
  costs::CostSheet& sheet = design.Sheet;
  sheet.SetDesignBasis(design.NetTotal(), design.LiczbaKolektorow, design.CollectorArea);
  if (u.inflation) design.Costs.InflationOn = *u.inflation ? 1 : 0;
  // Totals and a subsidy's share typed over the design before are not this one's; the file holds
  // the items and the subsidy's amount.
  for (const costs::Field field :
       {costs::Field::NetTotal, costs::Field::GrossTotal, costs::Field::SubsidyPercent})
    sheet.Set(field, "", costs::Origin::Derived);
  const auto take = [&sheet](costs::Field field, const std::optional<std::string>& text) {
    if (text) sheet.Set(field, *text, costs::Origin::File);
  };
  take(costs::Field::FuelPriceGross, u.fuelPriceGross);
  take(costs::Field::FuelPriceNet, u.fuelPriceNet);
  take(costs::Field::ServiceLife, u.serviceLife);
  take(costs::Field::Vat, u.vat);
  if (u.netSum) sheet.ChooseNet(*u.netSum);
  // Typed totals after the VAT they were typed against, and before the loan's amounts held
  // against the gross total in force.
  take(costs::Field::NetTotal, u.typedNetTotal);
  take(costs::Field::GrossTotal, u.typedGrossTotal);
  for (size_t i = 0; i < u.loan.size(); ++i) take(kLoanFields[i], u.loan[i]);
  if (u.taxScale) sheet.ChooseTaxScale(*u.taxScale);
  // The assumptions and the option boxes as the file's cost record gives them.
  costs::TakeCostRecord(sheet, design.Costs);
}

WindowInputs GatherWindowInputs(const CVindargast2& design) {
  WindowInputs w;
  // The cost window's inputs and the calculator's as the design's sheets hold them, whether or
  // not their windows were ever built or shown.
  {
    // The sheet's amounts in force are those of the design's net total as it stands.
    const costs::CostSheet sheet = costs::InForce(design);
    using costs::Field;
    w.fuelPriceGross = sheet.At(Field::FuelPriceGross).text;
    w.fuelPriceNet = sheet.At(Field::FuelPriceNet).text;
    w.serviceLife = sheet.At(Field::ServiceLife).text;
    w.vat = sheet.At(Field::Vat).text;
    w.netSum = sheet.NetChosen();
    w.grossSum = !sheet.NetChosen();
    for (size_t i = 0; i < kLoanFields.size(); ++i) w.loan[i] = sheet.At(kLoanFields[i]).text;
    // The loan's two amounts as the file gave them or as typed until the gross total changed,
    // then the gross total's.
    for (size_t i : {1, 3}) w.loan[i] = sheet.SavedLoanFigureText(kLoanFields[i]);
    w.taxScale = sheet.TaxScale();
  }
  {
    // An input the design never had reads as the calculator's form shows it: 0.
    for (size_t i = 0; i < w.ecology.size(); ++i) {
      const costs::Input& input = design.EcologySheet.At(static_cast<int>(i));
      w.ecology[i] =
          input.origin == costs::Origin::Defaults && input.text.empty() ? "0" : input.text;
    }
  }
  return w;
}

int32_t FuelRows() {
  return static_cast<int32_t>(Catalogues.FuelCatalogue.Rows.size());
}

}  // namespace project

namespace {

// What a save of the design writes.
std::string ProjectText(const CVindargast2& design) {
  xml::Document document;
  project::BuildProjectDocument(design, project::GatherWindowInputs(design), document);
  return project::ProjectFileText(document);
}

}  // namespace

int32_t CVindargast2::WriteProjectFile(const std::string& fileName, std::string* why) {
  try {
    std::string text = ProjectText(*this);
    xml::WriteFileAtomically(fileName, text);
    savedProjectText_ = std::move(text);
    return 1;
  } catch (const std::exception& error) {
    if (why) *why = error.what();
    return -1;
  }
}

int32_t CVindargast2::ReadProjectFile(const std::string& fileName) {
  // The whole file is read into a copy of the design and a list of window texts, and both are
  // taken over only when every section has been read: a damaged file changes nothing.
  CVindargast2 design(*this);
  project::WindowUpdates updates;
  try {
    xml::Document document;
    document.LoadFile(fileName);
    project::ReadProjectDocument(document, design, updates, project::FuelRows(),
                                 &Catalogues.ThicknessCatalogue);
    project::TakeHeatingTypesData(design, updates, Catalogues.FuelCatalogue.Rows);
    project::TakeCostInputs(design, updates);
    project::TakeEcologyInputs(design, updates);
  } catch (const project::WrongRootError&) {
    project::ReadFailed("Nie prawidłowy format danych !!!");
    return -1;
  } catch (const std::exception&) {
    project::ReadFailed("Wystąpił błąd podczas odczytu pliku !!!");
    return -1;
  }
  // The file holds no figures of its own: its fittings give the design's hydraulics, and its
  // persons, demand, storage factor and tanks the required tank volume.
  design.ComputeRecordHydraulics();
  design.ComputeRequiredTankVolume();
  costs::OpenSheet(design);
  // The file's values are the design's inputs as the main window shows them.
  thermal::TakeValues(design, thermal::Origin::File);
  *this = design;
  try {
    savedProjectText_ = ProjectText(*this);
  } catch (const std::exception&) {
    savedProjectText_.clear();
  }
  // The design is the file's now: every window shows it, at once or when the open completes.
  project::Tell(project::kOpened);
  // The file is read as it is, and the compute refuses its climate until another location is
  // chosen: the user learns why now, in the location editor's words.
  const std::string climateFault = ClimateFault();
  if (!climateFault.empty()) {
    platform::MessageBox(QString::fromStdString(climateFault), QString::fromUtf8("Ostrzeżenie"),
                         platform::Icon::Warning);
  }
  return 1;
}

bool CVindargast2::ChangedSinceSaved() const {
  try {
    return ProjectText(*this) != savedProjectText_;
  } catch (const std::exception&) {
    return true;
  }
}
