// The program-wide number format: numbers always use "." (engine/numtext.h); the currency text
// takes its symbol and thousands separator from the system and puts the symbol before the amount.
// The main window's creation fills it; every window, the report and the files read it.
#pragma once

#include "engine/numtext.h"

extern CurrencyFormat DotFormatSettings;
