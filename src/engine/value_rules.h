// What a device's data and a price may hold: one rule per kind of value, applied by the catalogue
// editors before a row is stored and by the project and set readers to what a file holds, so that
// no value that a device or a price cannot have reaches a catalogue, the design or its costs.
//
// The bounds:
// - a price the user types into a catalogue (of a device, a metre of insulation) from 0 to
//   100 000 zł: below 131 072 zł a float tells every grosz apart, and no device of a solar
//   installation costs more;
// - an amount of money in a project or a set file (a device's price, a fitting's, a cost item of
//   the cost window, the insulation's cost, a set's price) at least 0: a catalogue row stored
//   before the editors held prices to their bound, or a fitting typed into the fittings window,
//   may be dearer, and a design saved with it must open again;
// - an area, a capacity, a height, a diameter or a thickness above 0;
// - an angle, such as a mounting structure's tilt, from 0 to 90 degrees;
// - a count (of valves, tanks, sensors, fittings) at least 0.
#pragma once

#include <stdexcept>
#include <string>

namespace values {

enum class Kind {
  None,    // any number
  Price,   // zł, 0 to kHighestPrice: what an editor stores
  Amount,  // zł, 0 or more: what a file holds
  Size,    // above 0
  Angle,   // degrees, 0 to 90
  Count,   // 0 or more
};

inline constexpr double kHighestPrice = 100000;
inline constexpr double kHighestAngle = 90;

// Whether a value of the kind can be; NaN never is.
bool Usable(Kind kind, double value);

// The editors' warning, in Polish, naming the value as text (as typed, or the shortest text of a
// stored value) and its field; empty when the value is usable.
std::string Fault(Kind kind, double value, const std::string& text, const std::string& field);

// A tilt as the structure catalogue holds it: one angle or a range of them ("20-60"), each
// optionally followed by "°". A text of that form is held to the angle rule (and a range must
// not run backwards); a text of another form ("dowolne") was never a number and stays as typed.
std::string AngleTextFault(const std::string& text, const std::string& field);

// A value of a file that no device or price can have: the readers refuse the file with it as they
// refuse a text that is no number. what() is the warning of Fault.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // The warning's first sentence, without its request to type another value and without its
  // closing full stop, starting in lower case: "wartość „-100” w polu „Cena” jest ujemna: ...".
  std::string Reason() const;
};

// Throws ValueError with Fault's warning when the value is not usable; returns the value.
float Checked(Kind kind, float value, const std::string& field);
int Checked(Kind kind, int value, const std::string& field);
// Throws ValueError with AngleTextFault's warning; returns the text.
const std::string& CheckedAngleText(const std::string& text, const std::string& field);

}  // namespace values
