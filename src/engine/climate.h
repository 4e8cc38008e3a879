// What a location's climate may hold: the checks a catalogue row of the location editor passes
// before it is stored, and the latitude range of the monthly method that the compute command
// applies to the chosen location. One rule for both, so that a location the editor stores is
// never refused later by the compute.
#pragma once

#include <optional>
#include <string>

namespace climate {

// A latitude in degrees, south below 0: no place lies beyond the poles.
inline constexpr float kLowestLatitude = -90.0f;
inline constexpr float kHighestLatitude = 90.0f;

// Whether the monthly method has a meaning at the latitude: a place's latitude, at which every
// month has a sunrise and a sunset and a positive corrected day length. Nearer the poles (about
// 66.8 degrees and beyond) it has none.
bool LatitudeUsable(float latitude);

// Monthly mean air temperature, degrees Celsius: no place on Earth has a month's mean outside
// this range (the coldest monthly means measured lie near -70, the warmest near 40).
inline constexpr float kLowestMeanTemperature = -90.0f;
inline constexpr float kHighestMeanTemperature = 60.0f;

// Hours in month m (0 = January): its days x 24. February counts 29 days: a row may hold the
// sunshine of one leap year's February, and the check refuses only what no month can hold.
int HoursOfMonth(int m);

// A month's insolation on the horizontal plane (kWh/m2): no negative energy.
bool InsolationUsable(float insolation);
// A month's mean air temperature within the range above.
bool MeanTemperatureUsable(float temperature);
// A month's sunshine hours from 0 to the month's hours.
bool SunshineHoursUsable(int m, float hours);

// The location editor's grid headings: the month, then the three quantities of a month.
enum Quantity { kInsolation = 1, kMeanTemperature = 2, kSunshineHours = 3 };
inline constexpr const char* kHeadings[4] = {"Miesiąc", "Nasłonecznienie w [kWh/m2]",
                                             "Temperatura w [C]", "Usłonecznienie w godzinach"};
inline constexpr const char* kLatitudeCaption = "Szerokość geograficzna";
inline constexpr const char* kMonthNames[12] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                                "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                                "Wrzesień", "Październik", "Listopad", "Grudzień"};

// A month's value as the warnings name its field: the quantity's heading and the month
// (1 = January).
std::string MonthField(int quantity, int month);

// The warnings of the location editor, in Polish, naming the value as text (as typed, or the
// shortest text of a stored value) and its field; empty when a place can have the value.
std::string MonthlyValueFault(int quantity, int month, float value, const std::string& text);
std::string LatitudeFault(float latitude, const std::string& text);
// The same for a latitude the design holds, named by its shortest text.
std::string LatitudeFault(float latitude);

// A value of a location's climate that no place has: the design field and the editor's warning.
struct Fault {
  std::string field;
  std::string message;
};
// The first of the months' insolation, mean temperatures and sunshine hours (12 values each) that
// no place has, in the editor's order; none when every value fits.
std::optional<Fault> MonthlyValuesFault(const float insolation[12], const float temperature[12],
                                        const float sunshine[12]);

}  // namespace climate
