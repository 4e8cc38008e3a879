#include "engine/insulation_cost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/catalogue.h"
#include "engine/cost_limit.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"

namespace {

double LineGrosze(float quantity, float price) {
  return money::LineOfStored(quantity, price).grosze();
}

// Columns of a thickness row.
constexpr size_t kKindColumn = 1;
constexpr size_t kDiameterColumn = 2;
constexpr size_t kThicknessColumn = 3;
constexpr size_t kPriceColumn = 4;

// The price per metre that gives `cost` (zł) over `length` metres at `thickness` mm.
float PriceOfCost(const std::vector<ThicknessOffer>& offers, float thickness, float length,
                  float cost) {
  const double grosze = Grosze(cost);
  for (const ThicknessOffer& offer : offers) {
    if (!ReadsAsFloat(offer.thickness) || !ReadsAsFloat(offer.price)) continue;
    if (ReadFloat(offer.thickness) != thickness) continue;
    const float price = ReadFloat(offer.price);
    if (LineGrosze(length, price) == grosze) return price;
  }
  if (length == 0 || !std::isfinite(grosze)) return 0;
  // The float nearest the quotient may miss the grosz by a hair where a neighbour does not.
  const float quotient = static_cast<float>(grosze / 100 / length);
  float up = quotient, down = quotient;
  for (int step = 0; step < 16; ++step) {
    if (LineGrosze(length, up) == grosze) return up;
    if (LineGrosze(length, down) == grosze) return down;
    up = std::nextafter(up, std::numeric_limits<float>::infinity());
    down = std::nextafter(down, -std::numeric_limits<float>::infinity());
  }
  return quotient;
}

}  // namespace

InsulationCosts ComputeInsulationCosts(const CVindargast2& design) {
  const double outdoor =
      LineGrosze(design.DlugoscPrzewodowNaZewnatrz, design.OutdoorInsulationPrice);
  const double indoor = LineGrosze(design.DlugoscPrzewodowWewnatrz, design.IndoorInsulationPrice);
  return {outdoor / 100, indoor / 100, (outdoor + indoor) / 100};
}

bool PriceInsulation(CVindargast2& design) {
  const InsulationCosts costs = ComputeInsulationCosts(design);
  if (!FloatHolds(costs.Outdoor) || !FloatHolds(costs.Indoor) || !FloatHolds(costs.Total))
    return false;
  CIzolacja& insulation = *design.SelectedInsulation;
  insulation.CenaIzolacjiZew = static_cast<float>(costs.Outdoor);
  insulation.CenaIzolacjiWew = static_cast<float>(costs.Indoor);
  insulation.Cena = static_cast<float>(costs.Total);
  design.InsulationCost = insulation.Cena;
  return true;
}

std::vector<ThicknessOffer> ThicknessesOf(const CCatalogueTable& table, int32_t kind,
                                          const std::string& diameter) {
  std::vector<ThicknessOffer> offers;
  const size_t rows = std::min(size_t(std::max(0, table.RowCount)), table.Rows.size());
  for (size_t i = 0; i < rows; ++i) {
    const std::vector<std::string>& row = table.Rows[i];
    if (row.size() <= kPriceColumn || row[kDiameterColumn] != diameter) continue;
    if (ReadInt(row[kKindColumn]) == kind)
      offers.push_back({row[kThicknessColumn], row[kPriceColumn]});
  }
  return offers;
}

void TakeInsulationPricesOfCosts(CVindargast2& design, const CCatalogueTable* thicknesses) {
  const CIzolacja& insulation = *design.SelectedInsulation;
  std::vector<ThicknessOffer> offers;
  if (thicknesses) {
    try {
      offers =
          ThicknessesOf(*thicknesses, insulation.ID, GeneralText(design.SrednicaPrzewodu, 15, 0));
    } catch (const NumberConversionError&) {
      offers.clear();  // a damaged catalogue row: the file's costs alone
    }
  }
  design.OutdoorInsulationPrice =
      PriceOfCost(offers, insulation.GruboscIzolacjiZew, design.DlugoscPrzewodowNaZewnatrz,
                  insulation.CenaIzolacjiZew);
  design.IndoorInsulationPrice =
      PriceOfCost(offers, insulation.GruboscIzolacjiWew, design.DlugoscPrzewodowWewnatrz,
                  insulation.CenaIzolacjiWew);
  PriceInsulation(design);
}
