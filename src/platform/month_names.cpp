#include "platform/month_names.h"

#include "engine/climate.h"

// The engine's names: the climate's warnings name the months as every window does.
const QStringList MonthNames = [] {
  QStringList names;
  for (const char* name : climate::kMonthNames) names << QString::fromUtf8(name);
  return names;
}();
