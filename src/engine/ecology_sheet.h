// The ecological calculator's design: its thirteen inputs as typed with their origin (catalogue,
// the built-in boiler factors, a file, the user), the boiler kind, and the reduction held with
// the inputs it was computed from. The heating type is the cost sheet's: one choice for both.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/cost_sheet.h"
#include "engine/ecology.h"

namespace ecology {

constexpr int kInputCount = 13;  // Edit1 to Edit13, index 0 = Edit1

// Heating types 1 to 3 give their emission factors per m3 of flue gas; 1 to 6 are fuels burnt in
// a boiler, with a calorific value and carbon and sulphur contents.
bool FlueGasFuel(int32_t type);
bool BurntFuel(int32_t type);
// Whether the layout of a heating type shows an input: hidden ones play no part.
bool InputShown(int32_t type, int input);

struct Refusal {
  std::string message;
  int input = 0;            // -1: the fuel choice
  bool conversion = false;  // a text that is no number: the conversion error's box
};

class EcologySheet {
 public:
  const costs::Input& At(int input) const { return inputs_[static_cast<size_t>(input)]; }
  void Set(int input, const std::string& text, costs::Origin origin) {
    inputs_[static_cast<size_t>(input)] = {text, origin};
  }
  bool AutomaticBoiler() const { return automatic_; }

  // A fuel chosen (in either window): its catalogue row fills the inputs its layout shows; a fuel
  // with flue-gas factors takes them for the manual boiler.
  void Choose(int32_t type, const std::vector<std::string>& catalogueRow);
  // A boiler kind chosen for types 1 to 4: the built-in factors of that kind.
  void ChooseBoiler(int32_t type, bool automatic);

  // "OBLICZ" for a heating type and the year's solar energy: an empty input the layout shows is
  // refused ("Nie podano wartości: " and its caption follow in the window); a text that is no
  // number refuses with the conversion error; the calculation's own errors are refusals too. A
  // refusal keeps the reduction held before.
  std::optional<Refusal> Compute(int32_t type, double energy);
  // The reduction while its inputs stand.
  std::optional<EmissionReduction> Reduction(int32_t type, double energy) const;

 private:
  struct Reading {
    int32_t type = 0;
    double energy = 0;
    std::array<costs::Input, kInputCount> inputs;
  };
  std::array<costs::Input, kInputCount> inputs_;
  bool automatic_ = false;
  struct Held {
    Reading reading;
    EmissionReduction reduction;
  };
  std::optional<Held> held_;
};

}  // namespace ecology
