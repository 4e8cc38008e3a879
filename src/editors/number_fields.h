// The numeric cells of the editors' grids take only the keys of a number; the catalogue's own
// checks (catalogue_edit) refuse a text that the program's readers would refuse.
#pragma once

class QTableWidget;

namespace editors {

// The grid's value cells take only decimal keys, as a numeric edit does: a character other than a
// digit, "," or "." neither starts editing a cell nor goes into the cell being edited, and ","
// becomes ".".
void FilterGridKeys(QTableWidget* grid);

}  // namespace editors
