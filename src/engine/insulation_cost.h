// The pipe insulation's costs, values of the design: the price per metre of the thickness chosen
// for the outdoor and for the indoor pipes times the pipe's length, each to the grosz as on an
// invoice, and their sum. The insulation object's costs and InsulationCost hold them for the
// insulation window, the project file and the set-price total; PriceInsulation writes them
// whenever a price or a length changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CVindargast2;
struct CCatalogueTable;

struct InsulationCosts {
  double Outdoor = 0;  // zł, to the grosz
  double Indoor = 0;
  double Total = 0;
};

InsulationCosts ComputeInsulationCosts(const CVindargast2& design);

// Writes the costs into the insulation object (CenaIzolacjiZew, CenaIzolacjiWew and their sum
// Cena) and into InsulationCost. A cost no float holds writes nothing and gives false.
bool PriceInsulation(CVindargast2& design);

// A thickness of an insulation kind at a pipe diameter, as the thickness catalogue's texts.
struct ThicknessOffer {
  std::string thickness;  // mm
  std::string price;      // zł per metre of pipe
};
// The rows of the thickness catalogue for the insulation kind `kind` at the pipe diameter
// `diameter`, compared as text, exactly; in table order. A kind id that is no integer throws
// NumberConversionError.
std::vector<ThicknessOffer> ThicknessesOf(const CCatalogueTable& table, int32_t kind,
                                          const std::string& diameter);

// After a project file is read into the design: the prices per metre that give the costs the
// file holds at its pipe lengths, and the costs by the rule. A side's price is the thickness
// catalogue's for the file's kind, diameter and thickness when it gives the file's cost to the
// grosz, so that the cost follows a changed length at that price; otherwise the file's cost over
// its length; no length, no price.
void TakeInsulationPricesOfCosts(CVindargast2& design, const CCatalogueTable* thicknesses);
