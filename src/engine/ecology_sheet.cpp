/*
 * Holds the ecological calculator's thirteen input texts and fills them from a catalogue row or
 * from built-in boiler factors. Compute reads the inputs that the heating type's layout shows into
 * EmissionInputs and runs ComputeEmissionReduction. A success keeps the reduction together with
 * the type, the energy and a copy of the inputs it came from. Reduction hands it back only while
 * these still match, so an edit of any shown input hides it until the next Compute.
 */
#include "engine/ecology_sheet.h"

#include "engine/design_error.h"
#include "engine/numtext.h"

namespace ecology {

namespace {

// Built-in emission factors of boilers burning types 1 to 4, for the manual and the automatic
// boiler: CO, NOx, dust, TOC, 16 WWA and BaP (Edit3 to Edit8), then per type the carbon and
// sulphur contents, the efficiency and the calorific value.
struct FactorSet {
  const char* factors[6];
  const char* efficiency[4];
};
// Factor i goes to input i + 2; the efficiencies are per fuel row, type 1 first.
const FactorSet kManualBoiler = {{"5000", "400", "200", "150", "15", "0.15"},
                                 {"75", "75", "75", "75"}};
const FactorSet kAutomaticBoiler = {{"1200", "400", "125", "75", "5", "0.075"},
                                    {"80", "80", "80", "78"}};
const char* const kCarbon[4] = {"70", "50", "50", "50"};
const char* const kSulphur[4] = {"0.65", "0.1", "0.1", "0.1"};
const char* const kCalorificValue[4] = {"7.5", "4.1", "5.1", "5"};

}  // namespace

bool FlueGasFuel(int32_t type) {
  return type >= 1 && type <= 3;
}
bool BurntFuel(int32_t type) {
  return type >= 1 && type <= 6;
}

// The case numbers are input indices, with Edit1 as 0; the efficiency and the six factors (inputs
// 1 to 7) are shown for every type.
bool InputShown(int32_t type, int input) {
  switch (input) {
    case 0:   // calorific value
    case 11:  // carbon
    case 12:  // sulphur
      return BurntFuel(type);
    case 8:  // CO2 share
    case 9:  // SO2 share
      return !BurntFuel(type);
    case 10:  // flue-gas volume
      return FlueGasFuel(type);
    default:
      return true;
  }
}

void EcologySheet::Choose(int32_t type, const std::vector<std::string>& row) {
  if (type < 0 || type > costs::kLastHeatingType) return;
  // A row too short for a column gives an empty text, which Compute refuses if that input is
  // shown.
  const auto cell = [&row](size_t col) { return col < row.size() ? row[col] : std::string(); };
  const auto fill = [this](int input, const std::string& text) {
    Set(input, text, costs::Origin::Catalogue);
  };
  // The catalogue's values replace whatever the manual boiler's factors would be.
  if (FlueGasFuel(type)) automatic_ = false;
  // The six factors, inputs 2 to 7, take columns 5 to 10.
  for (int input = 2; input <= 7; ++input) fill(input, cell(static_cast<size_t>(input + 3)));
  // Type 7 takes its COP from column 2, the column that fuels use for the calorific value; every
  // other type takes its efficiency from column 4.
  fill(1, cell(type == costs::kHeatPump ? 2 : 4));
  if (BurntFuel(type)) {
    fill(0, cell(2));
    fill(11, cell(11));
    fill(12, cell(12));
  }
  if (FlueGasFuel(type)) fill(10, cell(13));
  // Here columns 11 and 12 hold the CO2 and SO2 shares, where for fuels they hold carbon and
  // sulphur.
  if (!BurntFuel(type)) {
    fill(8, cell(11));
    fill(9, cell(12));
  }
}

void EcologySheet::ChooseBoiler(int32_t type, bool automatic) {
  // The kind is kept even for a type outside 1 to 4, which changes no input.
  automatic_ = automatic;
  if (type < 1 || type > 4) return;
  const FactorSet& set = automatic ? kAutomaticBoiler : kManualBoiler;
  const size_t row = static_cast<size_t>(type - 1);
  for (int i = 0; i < 6; ++i) Set(i + 2, set.factors[i], costs::Origin::Defaults);
  Set(11, kCarbon[row], costs::Origin::Defaults);
  Set(12, kSulphur[row], costs::Origin::Defaults);
  Set(1, set.efficiency[row], costs::Origin::Defaults);
  Set(0, kCalorificValue[row], costs::Origin::Defaults);
}

std::optional<Refusal> EcologySheet::Compute(int32_t type, double energy) {
  // Input -1 points the refusal at the fuel choice rather than at an edit.
  if (type < 0 || type > costs::kLastHeatingType) return Refusal{"Nie wybrano rodzaju paliwa ", -1};
  for (int input = 0; input < kInputCount; ++input) {
    if (InputShown(type, input) && At(input).text.empty())
      return Refusal{"Nie podano wartości: ", input};
  }
  EmissionInputs in;
  float* const targets[kInputCount] = {
      &in.CalorificValue, &in.Efficiency, &in.Factors[0], &in.Factors[1], &in.Factors[2],
      &in.Factors[3],     &in.Factors[4], &in.Factors[5], &in.Co2Share,   &in.So2Share,
      &in.FlueGasVolume,  &in.Carbon,     &in.Sulphur};
  for (int input = 0; input < kInputCount; ++input) {
    if (!InputShown(type, input)) continue;
    // Hidden inputs stay 0. The first shown text that is no number refuses, flagged as a
    // conversion error.
    try {
      *targets[input] = ReadFloat(At(input).text);
    } catch (const NumberConversionError& error) {
      return Refusal{error.what(), input, true};
    }
  }
  try {
    const EmissionReduction reduction = ComputeEmissionReduction(type, energy, in);
    // The whole input array is copied, origins included, so that Reduction can compare against the
    // texts as they were.
    held_ = Held{{type, energy, inputs_}, reduction};
  } catch (const DesignInputError& error) {
    // Every calculation error is refused against input 1, and held_ stays as it was.
    return Refusal{error.what(), 1};
  }
  return std::nullopt;
}

std::optional<EmissionReduction> EcologySheet::Reduction(int32_t type, double energy) const {
  // The energy is compared exactly, so the caller must pass the very value that Compute got.
  if (!held_ || held_->reading.type != type || held_->reading.energy != energy) return std::nullopt;
  // Inputs by their text: the hidden ones play no part.
  for (int input = 0; input < kInputCount; ++input) {
    if (InputShown(type, input) &&
        held_->reading.inputs[static_cast<size_t>(input)].text != At(input).text)
      return std::nullopt;
  }
  return held_->reduction;
}

}  // namespace ecology
