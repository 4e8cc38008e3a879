#include "engine/insulation_cost.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// The cost a line makes, as the insulation object stores it.
float StoredCost(float length, float price) {
  return static_cast<float>(LineGrosze(length, price) / 100);
}

// The price per metre that gives `cost` (zł) over `length` metres at `thickness` mm: the
// catalogue's, else a float next to the quotient whose line is the cost to the grosz. A cost
// past a float's grosze may have no such price; then the price is the lowest whose line stores
// as the same float as the cost (or, when none does, as the quotient's line), so that the cost
// stored is the one a save writes and the next open finds again, with the same grosze.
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
  const float quotient = static_cast<float>(grosze / 100 / length);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The quotient and 16 floats on either side of it, nearest first.
  std::vector<float> near{quotient};
  for (float up = quotient, down = quotient; near.size() < 33;) {
    near.push_back(up = std::nextafter(up, kInfinity));
    near.push_back(down = std::nextafter(down, -kInfinity));
  }
  // The float nearest the quotient may miss the grosz by a hair where a neighbour does not.
  for (float price : near)
    if (LineGrosze(length, price) == grosze) return price;
  std::sort(near.begin(), near.end());
  const auto stores = [&near, length](float stored) -> std::optional<float> {
    for (float price : near)
      if (StoredCost(length, price) == stored) return price;
    return std::nullopt;
  };
  if (const std::optional<float> price = stores(cost)) return *price;
  return stores(StoredCost(length, quotient)).value_or(quotient);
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
