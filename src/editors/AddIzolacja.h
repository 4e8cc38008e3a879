// The pipe-insulation catalogue editor ("Dane/izolacja.xml"), shown modally, with the grid of the
// shown kind's thicknesses and prices per pipe diameter from "Dane/grubosci.xml". A kind and its
// thickness rows are one record to the user: a change writes both files, a delete removes both.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/editor_frame.h"
#include "ui_AddIzolacja.h"

class TWinAddIzolacja : public CatalogueEditor<Ui::TWinAddIzolacja> {
 public:
  explicit TWinAddIzolacja(QWidget* parent = nullptr);

  // 1: every value cell of the grid may be edited (a new kind is entered); 0: only cells that
  // hold text (a shown kind is changed).
  uint8_t FreeEditing = 1;

  void FormCreate();
  void FormShow() override;
  void BitBtn1Click();  // "Dodaj"
  void BitBtn3Click();  // "Zmień"
  void BitBtn4Click();  // "Usuń wybraną izolację"
  void BitBtn5Click();  // "Wyczyść"
  void BitBtn6Click();  // "Dodaj grubości"
  void LstIzolacjaDblClick();
  void GridGrubosciSelectCell(int col, int row);

  // Loads columns 1 to 7 of the kind at the list index into the fields and its thicknesses into
  // the grid.
  void ShowRow(int index) override;
  // Lists the replaced catalogue; the grid, which showed a kind's rows of the old thickness
  // file, is emptied and freed.
  void FileReplaced() override;

 protected:
  void BuildForm() override;
  void CataloguesChanged(unsigned catalogues) override;
  // The grid's cells the user changed over the shown kind's thickness rows, when the kind of the
  // id is the one shown.
  std::vector<catalogue_edit::ThicknessCell> ChangedCells(const std::string& id) override;
  void RecordChanged(const std::string& id) override;
  void RecordDeleted(const std::string& id) override;

 private:
  // Empties the fields, the description and the grid's value cells, and frees the grid.
  void ClearKind();
  // Empties the grid's value cells and frees them for editing.
  void FreeGrid();
  // The shown kind's thickness rows listed again, the cells the user edited kept.
  void ThicknessesChanged();

  void ClearGrid();
  // The grid filled with the thickness rows of the kind of that id in the thickness table.
  void FillGrid(const std::string& kindId);
  // Keeps the value cells as the table held them when the kind was shown (or written).
  void RememberShownGrid();

  // The id of the kind whose thicknesses the grid shows; empty while it shows none. The grid's
  // cells are matched to thickness rows by position, so they belong to this kind alone.
  std::string shownKindId_;
  // The value cells as last shown or written, [row][column] as the grid addresses cells.
  std::array<std::array<QString, 11>, 9> shownGrid_;
};
