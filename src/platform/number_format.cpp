/*
 * Defines the one shared currency format object that the main window fills and others read.
 */
#include "platform/number_format.h"

CurrencyFormat DotFormatSettings;
