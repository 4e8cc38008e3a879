/*
 * Reads bounds-checked cells of the fuel catalogue's rows, fills combos with the fuel names, and
 * maps a combo's selection back to its row.
 */
#include "economics/fuel_table.h"

#include "engine/catalogue.h"

namespace economics {

int32_t FuelRowCount() {
  return static_cast<int32_t>(Catalogues.FuelCatalogue.Rows.size());
}

QString FuelCell(int32_t row, int32_t col) {
  return FuelCell(Catalogues.FuelCatalogue.Rows, row, col);
}

QString FuelCell(const CatalogueRows& rows, int32_t row, int32_t col) {
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return QString();
  if (col < 0 || col >= static_cast<int32_t>(rows[row].size())) return QString();
  return QString::fromStdString(rows[row][col]);
}

void FillFuelCombo(QComboBox* combo) {
  FillFuelCombo(combo, Catalogues.FuelCatalogue.Rows);
}

void FillFuelCombo(QComboBox* combo, const CatalogueRows& rows) {
  for (int32_t row = 0; row < static_cast<int32_t>(rows.size()); ++row)
    combo->addItem(FuelCell(rows, row, 1));
}

int32_t ChosenRow(const QComboBox* combo) {
  const int index = combo->currentIndex();
  // An editable combo keeps its index after the user types over the text, so the text must still
  // match that item: index 2 with edited text gives -1.
  if (index < 0 || combo->currentText() != combo->itemText(index)) return -1;
  return index;
}

}  // namespace economics
