// The program's one decimal key filter: digits, "." and backspace pass, "," becomes ".", any other
// key is dropped (QChar(0)). Every window's number fields use it.
#pragma once

#include <QChar>

void FilterNumericKey(QChar& key);
