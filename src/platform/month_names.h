// Row titles of the windows' monthly tables, index 0 = January.
#pragma once

#include <QStringList>

extern const QStringList MonthNames;
