// The choices of the design's devices and location, as operations of the design: a chosen device
// gives the design its record, the values the calculation reads from it, and its cost item, each
// by one rule; a chosen city gives its climate whole or not at all.
#pragma once

#include <string>
#include <vector>

class CKolektor;
class CVindargast2;

namespace choices {

// The values the calculation reads of the design's collector record (area, efficiency and loss
// coefficients, flow, pressure drop, absorber volume): for a choice, a set and an open alike.
void TakeCollectorValues(CVindargast2& design);

// A collector chosen: its record, its values, and the collectors' cost item (their count times its
// price).
void ChooseCollector(CVindargast2& design, const CKolektor& collector);

// The columns of a row of the city catalogue.
constexpr int kCityId = 0;
constexpr int kCityName = 1;
constexpr int kCityInsolation = 2;    // 12 months from here
constexpr int kCityTemperature = 14;  // 12 months
constexpr int kCitySunshine = 26;     // 12 months
constexpr int kCityLatitude = 38;

// A city of the catalogue chosen: its monthly climate, latitude, id and name. A value that does not
// read raises its NumberConversionError and leaves the design as it was.
void ChooseCity(CVindargast2& design, const std::vector<std::string>& row);

}  // namespace choices
