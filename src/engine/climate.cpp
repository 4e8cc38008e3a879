/*
 * Checks a location's climate against the ranges a place can have. The location editor and the
 * compute command both use these checks. Each Usable predicate is a comparison that a NaN fails.
 * Each Fault function returns an empty string for a usable value, and otherwise a Polish message
 * naming the value's text and its field. MonthlyValuesFault walks insolation, then temperature,
 * then sunshine hours, month by month, and returns the first fault it finds.
 */
#include "engine/climate.h"

#include <utility>

#include "engine/numtext.h"
#include "engine/solar_geometry.h"

namespace climate {

bool LatitudeUsable(float latitude) {
  // The tangents below repeat every 180 degrees: a latitude of 120 would pass as one of -60.
  if (!(latitude >= kLowestLatitude && latitude <= kHighestLatitude)) return false;
  // Every month must have a sunset cosine strictly between -1 and 1 and a positive day length. A
  // NaN cosine fails the test as well.
  for (int m = 0; m < 12; ++m) {
    const double cosine = solar::HorizontalSunsetCosine(latitude, m);
    if (!(cosine > -1.0 && cosine < 1.0)) return false;
    if (!(solar::DayLength(latitude, m) > 0.0f)) return false;
  }
  return true;
}

int HoursOfMonth(int m) {
  // For example, month 1 (February) gives 29 × 24 = 696 hours, and June gives 720.
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[m] * 24;
}

// The comparisons are written so that a NaN fails them.
bool InsolationUsable(float insolation) {
  return insolation >= 0.0f;
}

bool MeanTemperatureUsable(float temperature) {
  return temperature >= kLowestMeanTemperature && temperature <= kHighestMeanTemperature;
}

bool SunshineHoursUsable(int m, float hours) {
  // For example, 700 sunshine hours in February (m = 1) are refused, since 700 > 696.
  return hours >= 0.0f && hours <= static_cast<float>(HoursOfMonth(m));
}

std::string MonthField(int quantity, int month) {
  // kHeadings index 0 is the month column, so quantities 1 to 3 pick the value headings. For
  // example, MonthField(2, 1) gives "Temperatura w [C], Styczeń".
  return std::string(kHeadings[quantity]) + ", " + kMonthNames[month - 1];
}

std::string MonthlyValueFault(int quantity, int month, float value, const std::string& text) {
  const std::string named = "Wartość „" + text + "” w polu „" + MonthField(quantity, month) + "” ";
  const std::string ending = "\nProszę wprowadzić poprawną wartość";
  // Any quantity other than insolation or mean temperature is checked as sunshine hours. The month
  // is shifted to 0-based for HoursOfMonth.
  switch (quantity) {
    case kInsolation:
      if (InsolationUsable(value)) return {};
      return named + "jest ujemna: nasłonecznienie nie może być mniejsze od 0." + ending;
    case kMeanTemperature:
      if (MeanTemperatureUsable(value)) return {};
      return named + "jest poza zakresem od " + General15(kLowestMeanTemperature) + " do " +
             General15(kHighestMeanTemperature) +
             " °C: żadne miejsce nie ma takiej średniej temperatury miesiąca." + ending;
    default:
      if (SunshineHoursUsable(month - 1, value)) return {};
      return named + "jest poza zakresem od 0 do " + General15(HoursOfMonth(month - 1)) +
             " godzin, jakie ma ten miesiąc." + ending;
  }
}

std::string LatitudeFault(float latitude, const std::string& text) {
  if (LatitudeUsable(latitude)) return {};
  const std::string named = "Wartość „" + text + "” w polu „" + kLatitudeCaption + "” ";
  // The range test is repeated here to choose the message. A latitude inside -90 to 90 that still
  // fails LatitudeUsable gets the polar day or night message.
  if (!(latitude >= kLowestLatitude && latitude <= kHighestLatitude))
    return named + "jest poza zakresem od " + General15(kLowestLatitude) + "° do " +
           General15(kHighestLatitude) +
           "°: żadne miejsce nie ma takiej szerokości geograficznej.\nProszę wprowadzić poprawną "
           "wartość";
  return named +
         "jest poza zakresem metody obliczeń: w niektórych miesiącach panuje tam dzień lub noc "
         "polarna.\nProszę wprowadzić szerokość geograficzną miejsca położonego bliżej równika.";
}

std::string LatitudeFault(float latitude) {
  return LatitudeFault(latitude, ShortestText(latitude));
}

std::optional<Fault> MonthlyValuesFault(const float insolation[12], const float temperature[12],
                                        const float sunshine[12]) {
  const struct {
    Quantity quantity;
    const float* values;
    const char* field;
  } quantities[] = {
      {kInsolation, insolation, "Naslonecznienie"},
      {kMeanTemperature, temperature, "Temperatura"},
      {kSunshineHours, sunshine, "Uslonecznienie"},
  };
  for (const auto& q : quantities) {
    for (int m = 0; m < 12; ++m) {
      std::string message =
          MonthlyValueFault(q.quantity, m + 1, q.values[m], ShortestText(q.values[m]));
      // The fault names the design field of the quantity, and its message names the value by its
      // shortest text.
      if (!message.empty()) return Fault{q.field, std::move(message)};
    }
  }
  return std::nullopt;
}

}  // namespace climate
