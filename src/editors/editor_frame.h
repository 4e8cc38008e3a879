// The frame the nine row editors of the catalogues share: the list of one column of every record
// of the run's catalogue table (vendor records grey italic), selected by record id, the fields,
// the producer combo filled from the producer lists, the description counter and the messages.
// The records themselves are the catalogue's acts (project/catalogue_acts.h): an editor passes
// the texts as typed and shows the refusal, and follows the notice of its own catalogue. Each
// editor states only its catalogue and what it does beyond the frame. None is seen at start, so
// each builds its widgets at its first use (CatalogueEditor below).
#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/catalogue_edit.h"
#include "platform/form_ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Prepares a string grid whose row 0 and column 0 hold titles: no headers and no scroll bars, an
// item in every cell so that the (column, row) helpers reach each one, the title cells read-only,
// and the cells painted as the editors' grids are drawn (odd rows light blue, the texts centred;
// the first headingRows rows word-wrapped).
void PrepareTitledGrid(QTableWidget* grid, int defaultColumnWidth, int defaultRowHeight,
                       int headingRows);

// Sizes the grid to show all its cells at their widths and heights, without scrolling.
void FitGridToCells(QTableWidget* grid);

// The caption of the box a refusal of the catalogue is shown in.
QString RefusalCaption(catalogue_edit::Box box);

// Characters a description may hold (as description_limit.h counts them); the counter beside it
// shows how many are left.
inline constexpr int kDescriptionLength = 255;

class CatalogueEditorFrame : public QDialog {
 public:
  // The catalogue the editor shows: its file, table, listed column and origin flag.
  using Parameters = catalogue_edit::Description;

  // One column of the row and the control that shows it: a line edit, a combo box (its text), the
  // description memo or one cell (cellColumn, cellRow) of a grid. Which columns are required is
  // the catalogue's (an optional one is stored as "brak" when empty).
  struct Field {
    int column;
    QWidget* control;
    bool required;
    int cellColumn = 0;
    int cellRow = 0;
  };

  const Parameters& Frame() const { return parameters_; }

  // The widgets, built now if they were put off: their building lists the table and the
  // producers as they are then.
  virtual void BuildWidgets() = 0;
  virtual bool WidgetsBuilt() const = 0;
  // The widgets are built before every showing (show(), exec(), open()).
  void setVisible(bool visible) override;

  // The commands, on the record selected in the list (a current entry that is not selected is no
  // selection: "Zmień" and "Usuń" then do nothing). Each builds the widgets first when called
  // before the first showing.
  void AddRow();
  void ChangeSelected();
  void DeleteSelected();
  // Lists the catalogue again after its table changed (this editor's act, another's, the
  // catalogue update) and selects the record that was selected, by its id; a record that is gone,
  // or an id that now lists another text, is no selection, and the fields keep their texts. An
  // editor not built yet is left so: its building lists the table.
  virtual void FileReplaced();
  // The record a list entry shows (list index), as the table holds it, into the fields.
  virtual void ShowRow(int index);
  void ClearFields();
  // The producer of the combo's entry `index`, found by name: its web page and description.
  void ProducerSelected(int index);
  // Refills the producer combo from the producer lists, keeping its text, after the producers
  // changed. An editor not built yet is left so: its building fills the combo from the lists as
  // they are then.
  void ProducersChanged() {
    if (WidgetsBuilt()) FillProducerCombo();
  }
  // The list entry selected, -1 when none is.
  int SelectedIndex() const;

 protected:
  CatalogueEditorFrame(QWidget* parent, catalogue_edit::Catalogue catalogue);

  // The editor's widgets and what binds them to the frame, run at their first use: starts with
  // the form's setupUi and ends with the editor's FormCreate.
  virtual void BuildForm() = 0;

  // The frame's controls; producers and counter may be null (editors without them). Holds the
  // description to its limit and connects it to its counter.
  void BindFrame(QListWidget* list, QComboBox* producers, QPlainTextEdit* description,
                 QLabel* counter);

  // The frame's part of building the widgets: lists the records when the run's catalogue table
  // was loaded and fills the producer combo; the description starts empty.
  void CreateFrame();

  // Fields numbered from column 1 in the order given: the required ones, then the optional ones.
  static std::vector<Field> InColumnOrder(std::initializer_list<QWidget*> required,
                                          std::initializer_list<QWidget*> optional);
  // The row's fields in column order (columns 1 to the flag column - 1), the controls "Wyczyść"
  // empties, and the edits that take only decimal keys.
  void BindFields(std::vector<Field> fields, std::vector<QWidget*> clearedControls,
                  std::vector<QLineEdit*> numericEdits);
  // The web-page and description controls a producer choice fills (null: no producer choice).
  void BindProducerTargets(QLineEdit* webPage, QPlainTextEdit* description);
  // Connects the frame's buttons to the commands (any may be null).
  void BindButtons(QPushButton* add, QPushButton* change, QPushButton* remove, QPushButton* clear);

  virtual QString DeleteQuestion() const;
  // What a change of the record of the id also writes: the insulation kind's grid cells.
  virtual std::vector<catalogue_edit::ThicknessCell> ChangedCells(const std::string& /*id*/) {
    return {};
  }
  // After a change of the record of the id was written.
  virtual void RecordChanged(const std::string& /*id*/) {}
  // After the record of the id was deleted: the fields show no record that is gone, and a record
  // they still show is selected again.
  virtual void RecordDeleted(const std::string& id);
  // The notice of changed catalogues (their bits): the editor's own catalogue lists again, the
  // producers refill the producer combo.
  virtual void CataloguesChanged(unsigned catalogues);
  // Whether the notice being handled comes from this editor's own act.
  bool OwnAct() const { return ownAct_; }

  // Each opening runs the editor's FormShow under the handler guard.
  void showEvent(QShowEvent* event) override;
  virtual void FormShow() {}
  // Shows a refusal of the catalogue's: its box, then the focus on its field.
  void ShowRefusal(const catalogue_edit::Refusal& refusal);

  bool TableLoaded() const;
  // Lists the records of the run's catalogue table.
  void FillList();
  // The producer names, item 1 of each producer list; the combo's own text stays as it was.
  void FillProducerCombo();
  void SetCounter(int charactersLeft);
  void OpisChange();

  // The texts of the fields as typed, for columns 1 to the flag column - 1.
  catalogue_edit::Typed TypedFields() const;
  // The row of the run's table that list entry `index` stands for, by its id; -1 when none.
  int ListedRow(int index) const;
  std::string ListedId(int index) const;
  // Puts the table row's fields into their controls; false when the row is none or a field is
  // missing (the fields filled so far keep their texts).
  bool ShowRecord(int row);
  // The warning that the catalogue file could not be read into the window ("UWAGA").
  void ReportUnreadable() const;
  // Selects the entry of the id; none when no entry has it.
  void SelectListedId(const std::string& id);
  QString FileBaseName() const;
  // The fields no longer hold a record's texts (an opening emptied them).
  void ForgetShownRecord() { shownId_.clear(); }
  const std::string& ShownId() const { return shownId_; }

 private:
  void AddListItem(const std::string& text, const std::string& id, bool vendor);
  // Empties the fields of the record they show; a choice among fixed answers (Tak/Nie) keeps its
  // answer, as "Wyczyść" leaves it.
  void EmptyShownRecord();
  // Runs an act of this editor: its notice is told as this editor's own.
  template <class Fn>
  catalogue_edit::Result Own(Fn act);

  std::vector<Field> fields_;
  std::vector<QWidget*> cleared_;
  QLineEdit* producerWebPage_ = nullptr;
  QPlainTextEdit* producerDescription_ = nullptr;
  // The id of the record whose texts the fields hold (shown, added or changed); empty while
  // they hold none.
  std::string shownId_;
  bool ownAct_ = false;

  catalogue_edit::Catalogue catalogue_;
  const Parameters& parameters_;
  QListWidget* list_ = nullptr;
  QComboBox* producers_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QLabel* counter_ = nullptr;
};

// An editor whose widgets, those of Form, wait for their first use: the start makes the window
// without them.
template <class Form>
class CatalogueEditor : public CatalogueEditorFrame {
 public:
  platform::FormUi<Form> ui;

  void BuildWidgets() override { ui.Build(); }
  bool WidgetsBuilt() const override { return ui.Built(); }

 protected:
  CatalogueEditor(QWidget* parent, catalogue_edit::Catalogue catalogue)
      : CatalogueEditorFrame(parent, catalogue) {
    ui.Defer([this] { BuildForm(); });
  }
};
