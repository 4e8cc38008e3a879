// The editors' commands: add, change, delete, show and clear, as the shared frame carries them out
// for each finished editor, with the file, the run's catalogue table and the list kept equal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextCursor>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "catalogue_notices.h"
#include "catalogue_records.h"
#include "catalogue_set.h"
#include "editors/AddKolektor.h"
#include "editors/AddKonstrukcja.h"
#include "editors/AddLokalizacja.h"
#include "editors/AddNaczynie.h"
#include "editors/AddPompa.h"
#include "editors/AddProducent.h"
#include "editors/AddSterownik.h"
#include "editors/AddZasobnik.h"
#include "engine/value_rules.h"
#include "file_size_limit.h"
#include "keys.h"
#include "main/izolacja.h"
#include "main/lokalizacja.h"
#include "main/vindargast.h"
#include "platform/cellgrid_qt.h"
#include "recording_dialogs.h"

namespace {

using catalogue_records::Bytes;
using catalogue_records::Records;
using catalogue_records::Row;

// One finished editor: how to make it, find its controls and fill its fields.
struct EditorCase {
  // Matched by Case() against the requested name and passed to SCOPED_TRACE, so a failing check
  // inside a loop names the editor it came from.
  const char* name;
  // Path under the test directory. Several messages show only the base name, which the tests get
  // with substr(5) to drop the "Dane/" prefix, e.g. "Dane/pompy.xml" becomes "pompy.xml".
  const char* file;
  // Pointer to member into CCatalogues. The tests reach the run's table for this editor as
  // Catalogues.*c.table, so one loop body serves every catalogue.
  CCatalogueTable CCatalogues::*table;
  // Returns the editor already built, as Opened does, owned by the caller and held through the
  // shared frame type.
  std::function<std::unique_ptr<CatalogueEditorFrame>()> create;
  // Object names, looked up with findChild. The same role has a different name in each editor (the
  // change button is BitBtn4 in one editor and BitBtn3 in another), so every name is given per
  // case and nothing is guessed.
  const char* list;
  const char* add;
  const char* change;
  const char* remove;
  // May be nullptr for an editor that has no clear button; ShowLoadsTheRowAndClearEmptiesTheFields
  // then skips the clear step.
  const char* clear;
  const char* emptied;  // a required field the missing-field tests empty
  // Fills every field; the optional ones (web page, description...) stay empty.
  std::function<void(CatalogueEditorFrame&)> fillRequired;
  Row required;  // columns 1 .. the last required one, as filled
  // How many "brak" columns Expected appends after the required ones. For the pump, 3 gives an id,
  // 7 required texts, three "brak" and the closing "0": 12 columns.
  int optionalColumns;
  // Makes the record with this model the one the design uses. It is nullptr where the catalogue
  // has no such design object, and the in-use test skips those cases.
  std::function<void(const std::string&)> setModelInUse;
  // The tests compare whole message texts, so each case carries the exact warning its editor shows
  // when asked to delete a vendor row.
  const char* vendorDeleteText;
  // Defaults shared by the device editors; the location and producer cases override these three
  // texts and `device`.
  const char* vendorChangeText = "Nie można edytować urządzeń pobranych z bazy";
  const char* question = "Czy na pewno chcesz usunąć\nwybrany sprzęt z programu ?";
  bool device = true;  // counted in DeviceCount, sets the catalogues-changed flag
};

// An editor with its widgets built, as the user finds it opened.
template <class Editor>
std::unique_ptr<CatalogueEditorFrame> Opened() {
  // The editor's widgets are built here, before any test touches them. The fixture's catalogue
  // then shows two entries, a vendor row at index 0 and a user row at index 1, which the tests
  // rely on.
  auto editor = std::make_unique<Editor>();
  editor->BuildWidgets();
  return editor;
}

// Empties a combo's edit text or a line edit, whichever carries the name. A name matching neither
// leaves the editor as it is, and the test then sees no warning.
void EmptyField(CatalogueEditorFrame& editor, const char* name) {
  if (auto* combo = editor.findChild<QComboBox*>(name)) combo->setEditText("");
  if (auto* edit = editor.findChild<QLineEdit*>(name)) edit->clear();
}

// An unchecked downcast. The caller must know the editor's real type, which each case gets by
// pairing its factory with the matching As.
template <class Editor>
Editor& As(CatalogueEditorFrame& frame) {
  return static_cast<Editor&>(frame);
}

// Only the four dimension values vary, so the dimension tests can probe their bounds while every
// other field stays valid.
void FillTank(TWinAddZasobnik& editor, const char* capacity, const char* height,
              const char* diameter, const char* insulation) {
  auto& ui = editor.ui;
  // The producer is typed as edit text, so the field is filled even if that name is not among the
  // combo's items.
  ui().ComboBox1->setEditText("Kalorynka");
  ui().Edit2->setText(QString::fromUtf8("Zasobnik Ś-300"));
  ui().Edit3->setText("biwalentny");
  ui().Edit4->setText(capacity);
  ui().Edit5->setText("12");
  ui().Edit6->setText("8.5");
  ui().Edit7->setText("95");
  ui().Edit8->setText("10");
  ui().Edit9->setText(height);
  ui().Edit10->setText(diameter);
  ui().Edit11->setText(insulation);
  ui().Edit12->setText("2999");
}

// Only the coefficients k1, k2 and the optical efficiency vary, for the collector range test; the
// other fields stay valid.
void FillCollector(TWinAddKolektor& editor, const char* k1, const char* k2,
                   const char* efficiency) {
  auto& ui = editor.ui;
  ui().ComboBox1->setEditText("Kalorynka");
  ui().Edit2->setText("płaski");
  ui().Edit3->setText(QString::fromUtf8("Kolektor Ź-2"));
  ui().Edit4->setText(k1);
  ui().Edit5->setText(k2);
  ui().Edit6->setText(efficiency);
  ui().Edit7->setText("40");
  ui().Edit8->setText("3.5");
  ui().Edit9->setText("1.7");
  ui().Edit10->setText("2.3");
  ui().Edit11->setText("1450");
}

// The location's name, the three monthly quantities (month m in grid row m) and the latitude:
// insolation 101.5 to 112.5, air temperatures -6.5 to 5.5, sunshine hours 301.5 to 312.5.
Row LocationValues() {
  // The Row has 38 entries: the name at 0, each quantity's months at 12 * (quantity - 1) + month,
  // and the latitude at 37. For quantity 2, month 1, the text is "-6" + ".5" = "-6.5"; quantity 3,
  // month 12 gives "312.5".
  Row values{"Łomianki"};
  for (int quantity = 1; quantity <= 3; ++quantity)
    for (int month = 1; month <= 12; ++month)
      values.push_back(std::to_string(quantity == 2 ? month - 7 : quantity * 100 + month) + ".5");
  values.push_back("52.3");
  return values;
}

// Writes the same texts LocationValues returns, so a record written from these fields can be
// compared with that Row entry by entry.
void FillLocation(TWinAddMiasta& editor) {
  const Row values = LocationValues();
  editor.ui().Edit1->setText(QString::fromStdString(values[0]));
  for (int quantity = 1; quantity <= 3; ++quantity)
    for (int month = 1; month <= 12; ++month)
      platform::SetCell(editor.ui().DaneMiasta, quantity, month,
                        values[size_t(12 * (quantity - 1) + month)]);
  // Index 37 = 1 + 3 * 12 is the latitude, after the name and the 36 grid values.
  editor.ui().Edit2->setText(QString::fromStdString(values[37]));
}

// Builds the cases afresh on every call, and Case() and every loop call it. Each case's
// fillRequired and required must agree column by column with what its editor writes.
std::vector<EditorCase> Editors() {
  return {
      {"pompa",
       "Dane/pompy.xml",
       &CCatalogues::PumpCatalogue,
       Opened<TWinAddPompa>,
       "LstPompa",
       "BitBtn1",
       "BitBtn3",
       "BitBtn4",
       "BitBtn5",
       "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         // The fields are filled in the order their texts appear in `required`.
         auto& ui = As<TWinAddPompa>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit2->setText(QString::fromUtf8("Pompa Ż-6"));
         ui().Edit3->setText("6.5");
         ui().Edit4->setText("2");
         ui().Edit5->setText("6");
         ui().Edit6->setText("300-2400");
         ui().Edit7->setText("799");
       },
       {"Kalorynka", "Pompa Ż-6", "6.5", "2", "6", "300-2400", "799"},
       3,
       [](const std::string& model) { Engine.SelectedPump->Model = model; },
       "Nie można usuwać urzadzeń producentów pobranych z bazy"},
      {"miasta", "Dane/miasta.xml", &CCatalogues::CityCatalogue, Opened<TWinAddMiasta>, "LstMiasta",
       "BitBtn2", "BitBtn3", "BitBtn1", nullptr, "Edit2",
       [](CatalogueEditorFrame& frame) { FillLocation(As<TWinAddMiasta>(frame)); },
       LocationValues(), 0,
       nullptr,  // the location in use is the location window's (its own test)
       "Nie można usuwać urządzeń producentów pobranych z bazy",
       "Nie można edytować miejscowości pobranych z bazy",
       "Czy na pewno chcesz usunąć\nwybrany sprzęt z programu ?", false},
      {"naczynie",
       "Dane/naczynie.xml",
       &CCatalogues::VesselCatalogue,
       Opened<TWinAddNaczynie>,
       "LstNaczynie",
       "BitBtn1",
       "BitBtn3",
       "BitBtn4",
       "BitBtn5",
       "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         auto& ui = As<TWinAddNaczynie>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit2->setText(QString::fromUtf8("Naczynie Ł-25"));
         ui().Edit3->setText("110");
         ui().Edit4->setText("8");
         ui().Edit5->setText("1.5");
         ui().Edit6->setText("25");
         ui().Edit7->setText("199.99");
       },
       {"Kalorynka", "Naczynie Ł-25", "110", "8", "1.5", "25", "199.99"},
       2,
       [](const std::string& model) { Engine.SelectedVessel->Model = model; },
       "Nie można usuwać urządzeń producentów pobranych z bazy"},
      {"sterownik",
       "Dane/sterownik.xml",
       &CCatalogues::ControllerCatalogue,
       Opened<TWinAddSterownik>,
       "LstSterownik",
       "BitBtn1",
       "BitBtn4",
       "BitBtn3",
       "BitBtn5",
       "ComboBox4",
       [](CatalogueEditorFrame& frame) {
         // The required row holds "Tak", "Nie", "Tak" after the count of 2. Only ComboBox2 is set
         // here, so the other two choices must already show "Tak" when the editor opens.
         auto& ui = As<TWinAddSterownik>(frame).ui;
         ui().ComboBox4->setEditText("Kalorynka");
         ui().Edit2->setText("2");
         ui().ComboBox2->setEditText("Nie");
         ui().Edit3->setText("4");
         ui().Edit4->setText("2");
         ui().Edit5->setText("3");
         ui().Edit6->setText("PT1000");
         ui().Edit7->setText(QString::fromUtf8("Sterownik Ż-7"));
         ui().Edit8->setText("450");
       },
       {"Kalorynka", "2", "Tak", "Nie", "Tak", "4", "2", "3", "PT1000", "Sterownik Ż-7", "450"},
       2,
       [](const std::string& model) { Engine.SelectedController->Model = model; },
       "Nie można usuwać urzadzeń producentów pobranych z bazy"},
      {"zasobnik",
       "Dane/zasobnik.xml",
       &CCatalogues::TankCatalogue,
       Opened<TWinAddZasobnik>,
       "ListBoxZasobnik",
       "BitBtnDodaj",
       "BitBtn4",
       "BitDelete",
       "BitBtn3",
       "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         // 50 is less than half of both 1500 and 600, and the capacity fits these dimensions, so
         // the tank checks pass.
         FillTank(As<TWinAddZasobnik>(frame), "300", "1500", "600", "50");
       },
       {"Kalorynka", "Zasobnik Ś-300", "biwalentny", "300", "12", "8.5", "95", "10", "1500", "600",
        "50", "2999"},
       2,
       [](const std::string& model) { Engine.SelectedTank->Model = model; },
       "Nie można usuwać urzadzeń producentów pobranych z bazy"},
      {"kolektor",
       "Dane/kolektor.xml",
       &CCatalogues::CollectorCatalogue,
       Opened<TWinAddKolektor>,
       "LstKolektory",
       "BitBtn1",
       "BitBtn3",
       "BtnDelete",
       "BitBtn4",
       "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         // These three values lie inside the ranges CollectorValueChecks probes, so the add is
         // written.
         FillCollector(As<TWinAddKolektor>(frame), "3.9", "0.014", "79");
       },
       {"Kalorynka", "płaski", "Kolektor Ź-2", "3.9", "0.014", "79", "40", "3.5", "1.7", "2.3",
        "1450"},
       4,
       [](const std::string& model) { Engine.SelectedCollector->Model = model; },
       "Nie można usuwać urzadzeń producentów pobranych z bazy"},
      {"konstrukcja",
       "Dane/konstrukcje.xml",
       &CCatalogues::StructureCatalogue,
       Opened<TWinAddKonstrukcja>,
       "LstKonstrukcja",
       "BitBtn2",
       "BitBtn3",
       "BitBtn5",
       "BitBtn1",
       "ComboBox2",
       [](CatalogueEditorFrame& frame) {
         // The required row has a "Tak" after "2.5" that no field set here supplies; it comes from
         // a choice the editor already shows.
         auto& ui = As<TWinAddKonstrukcja>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit1->setText(QString::fromUtf8("Rama Ą-2"));
         ui().Edit2->setText("2");
         ui().Edit3->setText("płaski");
         ui().Edit4->setText("45");
         ui().Edit5->setText("2.5");
         ui().Edit6->setText("dachówka");
         ui().Edit7->setText("800");
       },
       {"Kalorynka", "Rama Ą-2", "2", "płaski", "45", "2.5", "Tak", "dachówka", "800"},
       2,
       [](const std::string& model) { Engine.SelectedStructure->Model = model; },
       "Nie można usuwać urzadzeń producentów pobranych z bazy"},
      {"producent",
       "Dane/producenci.xml",
       &CCatalogues::ProducerCatalogue,
       Opened<TWinAddProducent>,
       "LstProducent",
       "BitBtn1",
       "BitBtn2",
       "BitBtn4",
       "BitBtn5",
       "Edit2",
       [](CatalogueEditorFrame& frame) {
         // The description is cleared, so the stored row gets "brak" in its place.
         // ProducerListsFollowTheProducerCatalogue sees this as {"3", name, page, "brak", "0"}.
         auto& ui = As<TWinAddProducent>(frame).ui;
         ui().Edit1->setText(QString::fromUtf8("Słoneczny Łan"));
         ui().Edit2->setText("https://lan.example");
         ui().Opis->clear();
       },
       {"Słoneczny Łan", "https://lan.example"},
       1,
       nullptr,
       "Nie można usuwać producentów pobranych z bazy",
       "Nie można edytować producentów pobranych z bazy",
       "Czy na pewno chcesz usunąć\ndane producenta z programu ?",
       false},
  };
}

// A linear search by name that returns a copy. An unknown name throws, so a mistyped editor name
// fails the test instead of testing nothing.
EditorCase Case(const std::string& name) {
  for (const EditorCase& c : Editors())
    if (c.name == name) return c;
  throw std::logic_error("no editor case " + name);
}

// Relies on CatalogueSetTest for dir_, Catalogues, dialogs, WriteCatalogue and TypeKeys. The
// fixture's catalogue files hold two records each.
class EditorCommandsTest : public CatalogueSetTest {
 protected:
  // Uses EXPECT, not ASSERT, because ASSERT cannot return a value. A missing button is reported
  // with its name, and the null goes back to the caller.
  QPushButton* Button(CatalogueEditorFrame& editor, const char* name) {
    auto* button = editor.findChild<QPushButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  QListWidget* List(CatalogueEditorFrame& editor, const EditorCase& c) {
    return editor.findChild<QListWidget*>(c.list);
  }
  // Makes the entry current. The change and delete commands act on the current entry.
  void Select(CatalogueEditorFrame& editor, const EditorCase& c, int row) {
    List(editor, c)->setCurrentRow(row);
  }
  // Runs the check on a fresh editor of each finished catalogue, with the file's bytes kept.
  void ForEachEditor(const std::function<void(const EditorCase&, CatalogueEditorFrame*)>& check) {
    // Snapshot is taken after the editor is made, so the bytes kept are those of the file as the
    // opened editor sees it.
    for (const EditorCase& c : Editors()) {
      SCOPED_TRACE(c.name);
      std::unique_ptr<CatalogueEditorFrame> editor = c.create();
      Snapshot(c);
      check(c, editor.get());
    }
  }

  // Keeps the file's bytes, which a refused or failed command must leave as they are.
  void Snapshot(const EditorCase& c) { before_ = Bytes(dir_.File(c.file)); }
  // Compares the raw bytes, not the parsed records, so a rewrite with different formatting counts
  // as a change too.
  bool FileUnchanged(const EditorCase& c) const { return Bytes(dir_.File(c.file)) == before_; }
  // A single snapshot; each call to Snapshot overwrites the previous one.
  std::string before_;

  // Builds the row an add or change of this case must write: the id, the required texts, "brak"
  // for each empty optional column, then "0", the closing column. Record's third argument sets
  // that column, and the fixture's vendor rows carry "1" there.
  static Row Expected(const EditorCase& c, const std::string& id) {
    Row row{id};
    row.insert(row.end(), c.required.begin(), c.required.end());
    for (int k = 0; k < c.optionalColumns; ++k) row.push_back("brak");
    row.push_back("0");
    return row;
  }
};

// Shared warning text for deleting the model the design has set.
const QString kInUse = QString::fromUtf8(
    "Nie można usunąć tego modelu ponieważ \njest on obecnie ustawiony w programie.\nAby usunąć "
    "ten model należy ustawić inny model w programie.");
// Shared warning for any empty required field, whichever editor shows it.
const QString kMissing =
    QString::fromUtf8("Nie wypełniono wszystkich pól.\nProszę uzupełnić brakujące pola");

// The catalogue is rewritten with ids 3, 7 and 5, the first one a vendor row, so the next id must
// come from the largest id, not from a gap.
TEST_F(EditorCommandsTest, AddWritesTheNextIdAndEveryColumnAndReloadsTheTable) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    CCatalogueTable& table = Catalogues.*c.table;
    // The records are written as wide as the table's columns, so the editor reads them like its
    // own.
    const int columns = table.ColumnCount;
    // Ids are not filled into gaps: the new row gets the largest + 1.
    WriteCatalogue(c.file, catalogue_set::CatalogueXml(
                               "katalog", {catalogue_set::Record(columns, 3, "1", {{2, "A"}}),
                                           catalogue_set::Record(columns, 7, "0", {{2, "B"}}),
                                           catalogue_set::Record(columns, 5, "0", {{2, "C"}})}));
    // The editor is made after the file is written, so it opens with these three rows.
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    const int devices = Catalogues.DeviceCount;
    // Set up before the click. The test expects it to hold exactly one entry afterwards, the bit
    // of this editor's catalogue.
    CatalogueNotices notices;
    c.fillRequired(*editor);

    Button(*editor, c.add)->click();

    const std::vector<Row> records = Records(dir_.File(c.file));
    ASSERT_EQ(records.size(), 4u);
    // The largest id is 7, so the new row is id 8, not 4 or 6.
    EXPECT_EQ(records.back(), Expected(c, "8"));
    ASSERT_EQ(table.RowCount, 4);
    EXPECT_EQ(table.Rows.back(), Expected(c, "8"));
    // Only device catalogues move DeviceCount; location and producer records leave it.
    EXPECT_EQ(Catalogues.DeviceCount, devices + (c.device ? 1 : 0));
    EXPECT_EQ(notices.told, std::vector<unsigned>{catalogue_edit::Bit(editor->Frame().catalogue)});
    EXPECT_EQ(List(*editor, c)->count(), 4);

    // The fields keep their texts: a second add gives an equal row with the following id.
    Button(*editor, c.add)->click();
    // The fields were not cleared by the first add, so the same texts are written again under id
    // 9.
    EXPECT_EQ(Records(dir_.File(c.file)).back(), Expected(c, "9"));
    EXPECT_EQ(table.RowCount, 5);
  }
}

// `count` characters, each a Polish letter or a space; `from` picks where in the phrase it starts.
QString Letters(int count, int from = 0) {
  // The phrase is 18 characters long, and each Polish letter is a single UTF-16 unit, so size()
  // and mid() count letters. Letters(10) is the first ten, and Letters(240, 10) continues where
  // that stops.
  const QString phrase = QString::fromUtf8("zażółć gęślą jaźń ");
  QString text;
  while (text.size() < count + from) text += phrase;
  return text.mid(from, count);
}

// A description stops at 255 characters, a Polish letter counting one, typed or pasted: the
// record holds those 255. A record that already holds a longer one shows it whole and keeps it
// through a change; the user can shorten it, but not lengthen it.
TEST_F(EditorCommandsTest, DescriptionHoldsAtMost255CharactersAndALongerOneIsKept) {
  for (const EditorCase& c : Editors()) {
    // Skipped because the location case is not filled with a description; every other editor must
    // have a plain-text edit named Opis, as the ASSERT below requires.
    if (std::string(c.name) == "miasta") continue;
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    auto* description = editor->findChild<QPlainTextEdit*>("Opis");
    ASSERT_NE(description, nullptr);
    description->clear();
    // Types 300 characters key by key; only the first 255 are taken.
    TypeKeys(description, Letters(300));
    EXPECT_EQ(description->toPlainText(), Letters(255));
    Button(*editor, c.add)->click();
    const Row added = Records(dir_.File(c.file)).back();
    // The description's column is found by searching the written row for the 255-letter text, so
    // no case needs its own column index.
    const auto at = std::find(added.begin(), added.end(), Letters(255).toStdString());
    ASSERT_NE(at, added.end());
    const int column = static_cast<int>(at - added.begin());

    // A paste into the middle keeps what fits of its beginning, and the text after the cursor.
    description->clear();
    // 250 letters leave room for 5. Pasting 20 characters at position 10 inserts "ABCDE", keeps
    // the 240 letters after the cursor, and leaves the cursor at 10 + 5 = 15.
    TypeKeys(description, Letters(250));
    QTextCursor cursor = description->textCursor();
    cursor.setPosition(10);
    description->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    description->paste();
    EXPECT_EQ(description->toPlainText(), Letters(10) + QStringLiteral("ABCDE") + Letters(240, 10));
    EXPECT_EQ(description->textCursor().position(), 15);

    // A record written before the limit.
    const int columns = (Catalogues.*c.table).ColumnCount;
    WriteCatalogue(c.file,
                   catalogue_set::CatalogueXml(
                       "katalog", {catalogue_set::Record(columns, 1, "1", {}),
                                   catalogue_set::Record(columns, 2, "0",
                                                         {{column, Letters(300).toStdString()},
                                                          {editor->Frame().listColumn, "D"}})}));
    std::unique_ptr<CatalogueEditorFrame> reopened = c.create();
    auto* shown = reopened->findChild<QPlainTextEdit*>("Opis");
    // Row 1 is the user record; showing it puts all 300 letters into the edit.
    reopened->ShowRow(1);
    EXPECT_EQ(shown->toPlainText(), Letters(300));
    // The producer's fillRequired clears Opis, which would drop the long text being tested, so the
    // producer keeps the shown fields instead.
    if (std::string(c.name) != "producent") c.fillRequired(*reopened);
    Select(*reopened, c, 1);
    Button(*reopened, c.change)->click();
    // The change writes the description back as it stands, 300 letters.
    EXPECT_EQ(Records(dir_.File(c.file))[1][size_t(column)], Letters(300).toStdString());
    // At 300 letters a typed key is refused. After one backspace the text is 299, still over 255,
    // so "xy" is refused too and the text stays at 299.
    shown->moveCursor(QTextCursor::End);
    TypeKeys(shown, QStringLiteral("x"));
    EXPECT_EQ(shown->toPlainText(), Letters(300));
    QTest::keyClick(shown, Qt::Key_Backspace);
    TypeKeys(shown, QStringLiteral("xy"));
    EXPECT_EQ(shown->toPlainText(), Letters(299));
  }
}

TEST_F(EditorCommandsTest, AddWithAnEmptyRequiredFieldIsRefusedAndWritesNothing) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    // EmptyField empties the combo or the line edit named c.emptied, whichever the editor has.
    EmptyField(*editor, c.emptied);
    Snapshot(c);
    // Each expected box is registered before the click that must show it.
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), kMissing, platform::Icon::Warning);
    Button(*editor, c.add)->click();
    EXPECT_TRUE(FileUnchanged(c));
  }
}

TEST_F(EditorCommandsTest, AddIsRefusedWhenNoIdIsLeft) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    const int columns = (Catalogues.*c.table).ColumnCount;
    // With the only id at INT32_MAX, the largest id + 1 does not fit an int, so no id is left for
    // a new record.
    WriteCatalogue(c.file, catalogue_set::CatalogueXml(
                               "katalog", {catalogue_set::Record(columns, INT32_MAX, "0", {})}));
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    Snapshot(c);
    // The message names the file without its "Dane/" directory.
    const std::string base = std::string(c.file).substr(5);
    dialogs.ExpectBox("Uwaga",
                      QString::fromUtf8("Nie można dodać nowego rekordu: w pliku %1 wyczerpano "
                                        "numery identyfikatorów.")
                          .arg(QString::fromStdString(base)),
                      platform::Icon::Warning);
    Button(*editor, c.add)->click();
    EXPECT_TRUE(FileUnchanged(c));
    // The list still holds its single entry; nothing was added to it.
    EXPECT_EQ(List(*editor, c)->count(), 1);
  }
}

TEST_F(EditorCommandsTest, VendorRowsCanBeNeitherChangedNorDeleted) {
  ForEachEditor([&](const EditorCase& c, CatalogueEditorFrame* editor) {
    // A copy of the table's rows, to check that neither refused command touched them.
    const CatalogueRows rows = (Catalogues.*c.table).Rows;
    const int devices = Catalogues.DeviceCount;
    c.fillRequired(*editor);
    // Index 0 is the vendor row.
    Select(*editor, c, 0);

    // The change is refused with a box that has no icon.
    dialogs.ExpectBox("Uwaga", QString::fromUtf8(c.vendorChangeText), platform::Icon::None);
    Button(*editor, c.change)->click();
    // For delete, the question comes first; only after the Yes does the vendor warning follow, so
    // both boxes are expected in that order.
    dialogs.ExpectBox("Pytanie", QString::fromUtf8(c.question), platform::Icon::Question,
                      platform::Buttons::YesNo, platform::Answer::Yes);
    dialogs.ExpectBox("Uwaga", QString::fromUtf8(c.vendorDeleteText), platform::Icon::Warning);
    Button(*editor, c.remove)->click();

    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ((Catalogues.*c.table).Rows, rows);
    EXPECT_EQ(Catalogues.DeviceCount, devices);
    // Both entries remain.
    EXPECT_EQ(List(*editor, c)->count(), 2);
  });
}

TEST_F(EditorCommandsTest, TheDeviceInUseIsNotDeletedAndNoQuestionIsAsked) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    // Checked after the editor is made; the location and producer cases have no setModelInUse and
    // are skipped.
    if (!c.setModelInUse) continue;  // a catalogue without a record in use
    // The model set in use is the text of entry 1, the user row, so only the in-use rule can
    // refuse its delete.
    c.setModelInUse(List(*editor, c)->item(1)->text().toStdString());
    Snapshot(c);
    Select(*editor, c, 1);
    // Only the warning is expected; a question box here would not match.
    dialogs.ExpectBox("Uwaga", kInUse, platform::Icon::Warning);
    Button(*editor, c.remove)->click();
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ(List(*editor, c)->count(), 2);
  }
}

TEST_F(EditorCommandsTest, DeleteOfAUserRowAsksAndRemovesItEverywhereOnlyOnYes) {
  ForEachEditor([&](const EditorCase& c, CatalogueEditorFrame* editor) {
    const int devices = Catalogues.DeviceCount;
    // Entry 1 is the user row, id 2.
    Select(*editor, c, 1);
    const QString question = QString::fromUtf8(c.question);

    // Answered No first: nothing may change.
    dialogs.ExpectBox("Pytanie", question, platform::Icon::Question, platform::Buttons::YesNo,
                      platform::Answer::No);
    Button(*editor, c.remove)->click();
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ(Catalogues.DeviceCount, devices);

    CatalogueNotices notices;
    dialogs.ExpectBox("Pytanie", question, platform::Icon::Question, platform::Buttons::YesNo,
                      platform::Answer::Yes);
    // Answered Yes: id 2 is removed from the file, the table (both RowCount and Rows), and the
    // list, leaving vendor id 1.
    Button(*editor, c.remove)->click();
    const std::vector<Row> records = Records(dir_.File(c.file));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][0], "1");
    EXPECT_EQ((Catalogues.*c.table).RowCount, 1);
    EXPECT_EQ((Catalogues.*c.table).Rows.size(), 1u);
    EXPECT_EQ(List(*editor, c)->count(), 1);
    // Only device catalogues lower DeviceCount.
    EXPECT_EQ(Catalogues.DeviceCount, devices - (c.device ? 1 : 0));
    EXPECT_EQ(notices.told, std::vector<unsigned>{catalogue_edit::Bit(editor->Frame().catalogue)});
  });
}

// After a delete the fields show no record that is gone. Deleting another record keeps the shown
// one and selects it again, so that "Zmień" writes over it; deleting the shown one empties its
// fields (a Tak/Nie choice keeps its answer), selects nothing, and "Zmień" then writes nothing.
TEST_F(EditorCommandsTest, AfterADeleteTheFieldsShowNoRecordThatIsGone) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    QListWidget* list = List(*editor, c);
    const auto answerYes = [&] {
      dialogs.ExpectBox("Pytanie", QString::fromUtf8(c.question), platform::Icon::Question,
                        platform::Buttons::YesNo, platform::Answer::Yes);
    };
    c.fillRequired(*editor);
    // The fixture holds ids 1 and 2, so the added row gets id 3 at index 2.
    Button(*editor, c.add)->click();  // id 3
    ASSERT_EQ(list->count(), 3);
    Select(*editor, c, 1);
    // Shows id 2 in the fields, while the selection is moved away below.
    editor->ShowRow(1);  // id 2
    // The list text of the shown record, used after the other record's delete to check that the
    // same record is selected again.
    const QString shown = list->item(1)->text();

    // Deletes id 3, a record other than the one shown.
    Select(*editor, c, 2);
    answerYes();
    Button(*editor, c.remove)->click();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(1)->text(), shown);
    c.fillRequired(*editor);
    Button(*editor, c.change)->click();
    // Only the list column is compared. The fields were refilled with the case's values, so id 2
    // must now carry that column's expected text.
    const size_t listed = size_t(editor->Frame().listColumn);
    const Row changed = Records(dir_.File(c.file))[1];
    EXPECT_EQ(changed[0], "2");
    EXPECT_EQ(changed[listed], Expected(c, "2")[listed]);

    // Deletes id 2, the shown record itself.
    Select(*editor, c, 1);
    answerYes();
    Button(*editor, c.remove)->click();
    ASSERT_EQ(list->count(), 1);
    // Nothing is selected afterwards, so a change has no record to write over.
    EXPECT_EQ(list->currentRow(), -1);
    // The "^Edit" pattern picks the editors' named line edits and leaves out other line edits,
    // such as a combo's own.
    for (const QLineEdit* edit : editor->findChildren<QLineEdit*>(QRegularExpression("^Edit")))
      EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    for (const QPlainTextEdit* memo : editor->findChildren<QPlainTextEdit*>())
      EXPECT_EQ(memo->toPlainText(), "") << memo->objectName().toStdString();
    for (const QComboBox* combo : editor->findChildren<QComboBox*>()) {
      // A combo that offers "Tak" is a Tak/Nie choice and must keep its text; any other combo,
      // such as the producer, must be empty.
      const bool choice = combo->findText("Tak") >= 0;
      EXPECT_EQ(combo->currentText().isEmpty(), !choice) << combo->objectName().toStdString();
    }
    // The loops start at 1, so row 0 and column 0 of the grid are not checked. platform::Cell
    // takes the column before the row.
    for (const QTableWidget* grid : editor->findChildren<QTableWidget*>())
      for (int row = 1; row < grid->rowCount(); ++row)
        for (int col = 1; col < grid->columnCount(); ++col)
          EXPECT_EQ(platform::Cell(grid, col, row), "") << col << ", " << row;
    // Taken after the delete, so the change that follows must leave exactly these bytes.
    Snapshot(c);
    c.fillRequired(*editor);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ(list->count(), 1);
  }
}

// "Zmień" writes the fields into the file and the table, and the list shows the changed record.
TEST_F(EditorCommandsTest, ChangeWritesTheFieldsIntoTheFileTheTableAndTheList) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    Select(*editor, c, 1);
    // Entry 1 is the user row, id 2, so the change may be written.
    Button(*editor, c.change)->click();

    const Row expected = Expected(c, "2");
    EXPECT_EQ(Records(dir_.File(c.file))[1], expected);
    EXPECT_EQ((Catalogues.*c.table).Rows[1], expected);
    const int listColumn = editor->Frame().listColumn;
    EXPECT_EQ(List(*editor, c)->item(1)->text().toStdString(), expected[size_t(listColumn)]);
    // The changed entry stays selected.
    EXPECT_EQ(List(*editor, c)->currentRow(), 1);

    // An empty required field refuses the change.
    EmptyField(*editor, c.emptied);
    Snapshot(c);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), kMissing, platform::Icon::Warning);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
  }
}

// A save that fails (the disk refuses the write) leaves the file byte for byte, the table and the
// list as they were, and is reported in the error box.
TEST_F(EditorCommandsTest, AFailedSaveLeavesTheFileAndIsReported) {
  ForEachEditor([&](const EditorCase& c, CatalogueEditorFrame* editor) {
    const CatalogueRows rows = (Catalogues.*c.table).Rows;
    const int devices = Catalogues.DeviceCount;
    c.fillRequired(*editor);
    // Records each box instead of matching an expected text, because the error text comes from the
    // writer.
    RecordingDialogs recorded;  // the error's text is the writer's own
    {
      // While `limit` lives, each save is expected to fail; it ends at the closing brace, so later
      // reads are unaffected.
      FileSizeLimit limit(64);
      Button(*editor, c.add)->click();
      // Entry 1 is the user row, so the change is a save rather than a vendor refusal.
      Select(*editor, c, 1);
      Button(*editor, c.change)->click();
    }
    // One error box for the failed add and one for the failed change.
    ASSERT_EQ(recorded.boxes.size(), 2u);
    for (const platform::BoxRequest& box : recorded.boxes) {
      EXPECT_EQ(box.title, "Vindargast");
      EXPECT_EQ(box.icon, platform::Icon::Stop);
    }
    EXPECT_TRUE(FileUnchanged(c));
    // The table, DeviceCount and list must be as before, not updated ahead of the save.
    EXPECT_EQ((Catalogues.*c.table).Rows, rows);
    EXPECT_EQ(Catalogues.DeviceCount, devices);
    EXPECT_EQ(List(*editor, c)->count(), 2);
  });
}

TEST_F(EditorCommandsTest, ShowLoadsTheRowAndClearEmptiesTheFields) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    Button(*editor, c.add)->click();
    // Index of the entry just added: the last one.
    const int added = List(*editor, c)->count() - 1;
    if (c.clear) {  // an editor without "Wyczyść" is shown over its fields
      Button(*editor, c.clear)->click();
      for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) {
        if (edit->objectName().startsWith("Edit")) {
          EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
        }
      }
    }
    // Loads the added row back into the fields, undoing the clear.
    editor->ShowRow(added);
    // Shown and added again, the row reads back the same, "brak" included.
    Button(*editor, c.add)->click();
    // The id differs from the row that was shown, so it is blanked before comparing.
    Row again = Records(dir_.File(c.file)).back();
    again[0] = "";
    EXPECT_EQ(again, Expected(c, ""));

    const std::string base = std::string(c.file).substr(5);
    // An index that no row has is reported as a file that could not be read.
    dialogs.ExpectBox(
        "UWAGA", QString::fromUtf8("Nie udało się wczytać pliku ") + QString::fromStdString(base),
        platform::Icon::Warning);
    editor->ShowRow(-1);
  }
}

// The editor keeps no copy of its file: a record is shown as the run's table, which follows the
// file, holds it when asked, and a record cut short is reported.
TEST_F(EditorCommandsTest, ShowShowsTheRecordAsTheTableHoldsItNow) {
  for (const EditorCase& c : Editors()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    const std::string base = std::string(c.file).substr(5);
    const QString failed =
        QString::fromUtf8("Nie udało się wczytać pliku ") + QString::fromStdString(base);
    CCatalogueTable& table = Catalogues.*c.table;
    // A copy to restore, since the test edits the run's table directly.
    const CatalogueRows rows = table.Rows;
    // Row 0 is cut down to its id column, which ShowRow must report instead of showing.
    table.Rows[0].resize(1);  // the id alone
    dialogs.ExpectBox("UWAGA", failed, platform::Icon::Warning);
    editor->ShowRow(0);
    table.Rows = rows;
    const int listed = editor->Frame().listColumn;
    // The table changes behind the editor; showing row 1 must reveal "Teraz", which proves the
    // editor reads the table at show time.
    table.Rows[1][size_t(listed)] = "Teraz";
    editor->ShowRow(1);
    bool shown = false;
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) shown |= edit->text() == "Teraz";
    EXPECT_TRUE(shown);
    // The run's table is put back for the next case.
    table.Rows = rows;
  }
}

TEST_F(EditorCommandsTest, VesselValueEditsTakeOnlyDecimalKeys) {
  TWinAddNaczynie editor;
  for (QLineEdit* edit : {editor.ui().Edit3, editor.ui().Edit4, editor.ui().Edit5,
                          editor.ui().Edit6, editor.ui().Edit7}) {
    // The comma comes out as a dot and the letter is dropped, so "1,5x.2" becomes "1.5.2". The
    // filter checks keys, not whether the whole text is a number.
    QTest::keyClicks(edit, "1,5x.2");
    EXPECT_EQ(edit->text(), "1.5.2") << edit->objectName().toStdString();
  }
  // The model's name takes any text, commas included.
  QTest::keyClicks(editor.ui().Edit2, "A,b");
  EXPECT_EQ(editor.ui().Edit2->text(), "A,b");
}

TEST_F(EditorCommandsTest, VesselProducerChoiceFillsWebPageAndDescription) {
  TWinAddNaczynie editor;
  // Choosing producer 0 copies its web page into Edit8 and its description into Opis.
  editor.ProducerSelected(0);
  EXPECT_EQ(editor.ui().Edit8->text(), "https://www.promienny-dom.example");
  EXPECT_EQ(editor.ui().Opis->toPlainText(), "Kolektory");
}

// An emptied Tak/Nie choice is a missing field like an empty edit.
TEST_F(EditorCommandsTest, ControllerWithAnEmptiedChoiceIsRefused) {
  TWinAddSterownik editor;
  const std::string before = Bytes(dir_.File("Dane/sterownik.xml"));
  // Each pass refills the fields, empties one Tak/Nie choice and expects the refusal. Then it
  // selects item 0 again, so the next pass starts from a filled choice.
  for (QComboBox* choice : {editor.ui().ComboBox1, editor.ui().ComboBox2, editor.ui().ComboBox3}) {
    Case("sterownik").fillRequired(editor);
    choice->setEditText("");
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), kMissing, platform::Icon::Warning);
    // BitBtn1 is this editor's add button.
    editor.ui().BitBtn1->click();
    choice->setCurrentIndex(0);
  }
  EXPECT_EQ(Bytes(dir_.File("Dane/sterownik.xml")), before);
}

// The tank's dimension checks, in their order, with equality at each bound.
TEST_F(EditorCommandsTest, TankDimensionChecks) {
  // The two warnings the tank checks give, in the order the code checks them.
  const QString insulation = QString::fromUtf8(
      "Grubość izolacji musi być dwa razy mniejsza od wysokości oraz średnicy Zasobnika !");
  const QString capacity = QString::fromUtf8(
      "Nieprawidłowa pojemność lub wymiary zasobnika (wymiary należy podawać w milimetrach a "
      "pojemność w litrach)!");
  // Local struct; the expected text is taken from the QStrings above by pointer, and null means
  // the add must be written.
  struct Case {
    const char *capacity, *height, *diameter, *insulation;
    const QString* message;  // null: written
  } cases[] = {
      {"200", "1000", "500", "250", nullptr},     {"200", "1000", "500", "251", &insulation},
      {"200", "400", "500", "250", &insulation},  {"249", "1000", "500", "10", nullptr},
      {"250", "1000", "500", "10", &capacity},    {"200", "1", "0.5", "0.05", &capacity},
      {"900", "1000", "500", "300", &insulation},  // both fail: only the first message
  };
  const std::string file = dir_.File("Dane/zasobnik.xml");
  // The pass/fail pairs show the bounds. An insulation of 250 with a diameter of 500 is written,
  // but 251 is refused, and a height of 400 refuses 250. With 1000 by 500, a capacity of 249 is
  // written and 250 refused. Dimensions written as 1 and 0.5 fail the capacity check. The last
  // case fails both checks but shows only the insulation message, so that check runs first.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.capacity) + " " + c.height + " " + c.diameter + " " + c.insulation);
    TWinAddZasobnik editor;
    FillTank(editor, c.capacity, c.height, c.diameter, c.insulation);
    const size_t records = Records(file).size();
    const std::string before = Bytes(file);
    if (c.message) {
      dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), *c.message, platform::Icon::Warning);
      editor.ui().BitBtnDodaj->click();
      EXPECT_EQ(Bytes(file), before);
      // A change that fails the check leaves the record as it was.
      editor.ui().ListBoxZasobnik->setCurrentRow(1);
      dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), *c.message, platform::Icon::Warning);
      editor.ui().BitBtn4->click();
      EXPECT_EQ(Bytes(file), before);
    } else {
      editor.ui().BitBtnDodaj->click();
      // Exactly one record is added.
      EXPECT_EQ(Records(file).size(), records + 1);
    }
  }
}

// Each opening empties the fields; what each editor keeps between openings stays.
TEST_F(EditorCommandsTest, ShowingTheWindowAgainEmptiesTheFields) {
  TWinAddNaczynie vessel;
  Case("naczynie").fillRequired(vessel);
  vessel.ui().Edit8->setText("https://a.example");
  vessel.ui().Opis->setPlainText("opis");
  // Showing the window clears its named line edits and its description, while the producer combo
  // keeps its two entries.
  vessel.show();
  for (QLineEdit* edit : vessel.findChildren<QLineEdit*>())
    if (edit->objectName().startsWith("Edit")) {
      EXPECT_EQ(edit->text(), "");
    }
  EXPECT_EQ(vessel.ui().Opis->toPlainText(), "");
  EXPECT_EQ(vessel.ui().ComboBox1->count(), 2);

  TWinAddSterownik controller;
  Case("sterownik").fillRequired(controller);
  controller.ui().Edit9->setText("https://b.example");
  // The controller clears Edit2 but keeps Edit9 and the "Nie" choice; what each editor clears
  // differs.
  controller.show();
  EXPECT_EQ(controller.ui().Edit2->text(), "");
  EXPECT_EQ(controller.ui().Edit9->text(), "https://b.example");
  EXPECT_EQ(controller.ui().ComboBox2->currentText(), "Nie");

  TWinAddZasobnik tank;
  tank.ui().Opis->setPlainText("opis");
  tank.ui().Edit13->setText("https://c.example");
  // The tank clears Edit13 but keeps its description, the opposite of the vessel.
  tank.show();
  EXPECT_EQ(tank.ui().Edit13->text(), "");
  EXPECT_EQ(tank.ui().Opis->toPlainText(), "opis");
}

// An empty grid cell is a missing field; the location chosen in the location window is in use.
TEST_F(EditorCommandsTest, LocationGridCellsAreRequiredAndTheChosenLocationStays) {
  TWinAddMiasta editor;
  FillLocation(editor);
  // Column 3, row 12: the sunshine hours of December.
  platform::SetCell(editor.ui().DaneMiasta, 3, 12, "");
  const std::string before = Bytes(dir_.File("Dane/miasta.xml"));
  dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), kMissing, platform::Icon::Warning);
  editor.ui().BitBtn2->click();
  EXPECT_EQ(Bytes(dir_.File("Dane/miasta.xml")), before);

  // The design's city, whatever a location window shows.
  for (const std::vector<std::string>& row : Catalogues.CityCatalogue.Rows)
    if (row.size() > 1 && row[1] == "Testowo") Engine.IDMiasta = ReadInt(row[0]);
  editor.ui().LstMiasta->setCurrentRow(1);
  // The user row of the fixture is the location the design now uses.
  ASSERT_EQ(editor.ui().LstMiasta->currentItem()->text(), "Testowo");
  dialogs.ExpectBox("Uwaga",
                    QString::fromUtf8("Nie można usunąć tej miejscowości ponieważ \njest ona "
                                      "obecnie ustawiona w programie.\nAby ją usunąć należy "
                                      "ustawić inną miejscowość w programie."),
                    platform::Icon::Warning);
  // BitBtn1 is this editor's delete. Only the in-use warning is expected; no question comes first.
  editor.ui().BitBtn1->click();
  EXPECT_EQ(Bytes(dir_.File("Dane/miasta.xml")), before);
}

// A climate that no place has is refused by "Dodaj" and "Zmień", naming the field and the month,
// and nothing is stored; a latitude is refused where the compute would refuse it.
TEST_F(EditorCommandsTest, LocationWithAClimateNoPlaceHasIsRefused) {
  const EditorCase c = Case("miasta");
  struct Refused {
    const char* name;
    // Quantity 0 means the value is typed into Edit2 instead of the grid.
    int quantity;  // grid column; 0: the latitude
    int month;
    const char* typed;
    const char* message;
  };
  // Month hours give the sunshine bounds: July 31 × 24 = 744, a leap February 29 × 24 = 696,
  // November 30 × 24 = 720. Temperatures must lie from -90 to 60. A latitude of -70 lies within
  // -90..90 yet is refused with its own ending.
  const Refused cases[] = {
      {"negative insolation", 1, 2, "-0.5",
       "Wartość „-0.5” w polu „Nasłonecznienie w [kWh/m2], Luty” jest ujemna: nasłonecznienie nie "
       "może być mniejsze od 0."},
      {"mean air temperature of boiling water", 2, 1, "250",
       "Wartość „250” w polu „Temperatura w [C], Styczeń” jest poza zakresem od -90 do 60 °C: "
       "żadne miejsce nie ma takiej średniej temperatury miesiąca."},
      {"mean air temperature below any measured", 2, 12, "-90.5",
       "Wartość „-90.5” w polu „Temperatura w [C], Grudzień” jest poza zakresem od -90 do 60 °C: "
       "żadne miejsce nie ma takiej średniej temperatury miesiąca."},
      {"more sunshine than July has hours", 3, 7, "900",
       "Wartość „900” w polu „Usłonecznienie w godzinach, Lipiec” jest poza zakresem od 0 do 744 "
       "godzin, jakie ma ten miesiąc."},
      {"more sunshine than a leap February has hours", 3, 2, "696.5",
       "Wartość „696.5” w polu „Usłonecznienie w godzinach, Luty” jest poza zakresem od 0 do 696 "
       "godzin, jakie ma ten miesiąc."},
      {"negative sunshine", 3, 11, "-1",
       "Wartość „-1” w polu „Usłonecznienie w godzinach, Listopad” jest poza zakresem od 0 do 720 "
       "godzin, jakie ma ten miesiąc."},
      // 120 and 180 have the tangents of -60 and 0: beyond the poles all the same.
      {"latitude beyond the pole", 0, 0, "95",
       "Wartość „95” w polu „Szerokość geograficzna” jest poza zakresem od -90° do 90°: żadne "
       "miejsce nie ma takiej szerokości geograficznej."},
      {"latitude of 120", 0, 0, "120",
       "Wartość „120” w polu „Szerokość geograficzna” jest poza zakresem od -90° do 90°: żadne "
       "miejsce nie ma takiej szerokości geograficznej."},
      {"latitude of 180", 0, 0, "180",
       "Wartość „180” w polu „Szerokość geograficzna” jest poza zakresem od -90° do 90°: żadne "
       "miejsce nie ma takiej szerokości geograficznej."},
      {"latitude of polar nights", 0, 0, "-70",
       "Wartość „-70” w polu „Szerokość geograficzna” jest poza zakresem metody obliczeń: w "
       "niektórych miesiącach panuje tam dzień lub noc polarna."},
  };
  const QString ending = QString::fromUtf8("\nProszę wprowadzić poprawną wartość");
  const QString latitudeEnding = QString::fromUtf8(
      "\nProszę wprowadzić szerokość geograficzną miejsca położonego bliżej równika.");
  for (const Refused& r : cases) {
    SCOPED_TRACE(r.name);
    // A fresh editor per case, so one refusal's selection and cell do not carry into the next.
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    TWinAddMiasta& location = As<TWinAddMiasta>(*editor);
    FillLocation(location);
    if (r.quantity == 0)
      location.ui().Edit2->setText(r.typed);
    else
      platform::SetCell(location.ui().DaneMiasta, r.quantity, r.month, r.typed);
    Snapshot(c);
    // The polar-night case is told apart by the word in its message, and gets the latitude ending
    // instead of the common one.
    const bool polar = r.quantity == 0 && std::strstr(r.message, "polarna");
    const QString message = QString::fromUtf8(r.message) + (polar ? latitudeEnding : ending);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), message, platform::Icon::Warning);
    location.ui().BitBtn2->click();
    // Entry 1 is the user row; the change must be refused by the same check with the same message.
    Select(*editor, c, 1);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), message, platform::Icon::Warning);
    location.ui().BitBtn3->click();
    // Both expected boxes were shown; none is left waiting.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ(Catalogues.CityCatalogue.RowCount, 2);
    // The refused value is the one the user is taken to.
    if (r.quantity != 0) {
      // After the refusal the grid's current cell is the refused one: the row is the month and the
      // column is the quantity.
      EXPECT_EQ(location.ui().DaneMiasta->currentRow(), r.month);
      EXPECT_EQ(location.ui().DaneMiasta->currentColumn(), r.quantity);
    }
  }
}

// A value typed into a month's cell and still being edited when "Dodaj" is clicked is the one
// checked: a text that is no number is refused naming the field and the month, and nothing is
// stored.
TEST_F(EditorCommandsTest, LocationValueStillBeingTypedIsCheckedBeforeItIsStored) {
  const EditorCase c = Case("miasta");
  std::unique_ptr<CatalogueEditorFrame> editor = c.create();
  TWinAddMiasta& location = As<TWinAddMiasta>(*editor);
  // The window is shown and made active so that the keys reach the grid and its cell editor, as
  // they would for a user.
  location.show();
  location.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&location));
  FillLocation(location);
  QTableWidget* grid = location.ui().DaneMiasta;
  grid->setFocus();
  // QTableWidget::setCurrentCell takes the row first: row 3, column 1, the insolation of March.
  grid->setCurrentCell(3, 1);
  // The first key starts the cell editor; the rest are typed into it, giving "21-145".
  QTest::keyClicks(grid, "2");
  QLineEdit* cellEditor = nullptr;
  // The cell editor is the visible QLineEdit in the grid's viewport.
  for (QLineEdit* edit : grid->viewport()->findChildren<QLineEdit*>())
    if (edit->isVisible()) cellEditor = edit;
  ASSERT_NE(cellEditor, nullptr);
  QTest::keyClicks(cellEditor, "1-145");
  Snapshot(c);
  dialogs.ExpectBox(
      QString::fromUtf8("Ostrzeżenie"),
      QString::fromUtf8("Wartość „21-145” w polu „Nasłonecznienie w [kWh/m2], "
                        "Marzec” nie jest liczbą.\nProszę wprowadzić poprawną wartość"),
      platform::Icon::Warning);
  // A mouse click on the add button while the cell is still in edit; the message quoting "21-145"
  // shows the value being typed is the one checked.
  QTest::mouseClick(location.ui().BitBtn2, Qt::LeftButton);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_TRUE(FileUnchanged(c));
  // The fixture's two locations remain and no third is stored.
  EXPECT_EQ(Catalogues.CityCatalogue.RowCount, 2);
}
// A plain winter, a southern latitude and the ends of the ranges are a climate like any other.
TEST_F(EditorCommandsTest, LocationWinterSouthAndRangeEndsAreStoredAsTyped) {
  const EditorCase c = Case("miasta");
  std::unique_ptr<CatalogueEditorFrame> editor = c.create();
  TWinAddMiasta& location = As<TWinAddMiasta>(*editor);
  FillLocation(location);
  const struct {
    int quantity, month;
    const char* typed;
  } values[] = {{2, 1, "-3.5"}, {2, 7, "60"},  {2, 12, "-90"}, {1, 12, "0"},
                {3, 2, "696"},  {3, 7, "744"}, {3, 11, "0"}};
  Row expected = LocationValues();
  for (const auto& v : values) {
    platform::SetCell(location.ui().DaneMiasta, v.quantity, v.month, v.typed);
    // Same index rule as LocationValues: 12 * (quantity - 1) + month.
    expected[size_t(12 * (v.quantity - 1) + v.month)] = v.typed;
  }
  // A southern latitude is stored like a northern one.
  location.ui().Edit2->setText("-33.9");
  expected[37] = "-33.9";
  location.ui().BitBtn2->click();
  std::vector<Row> records = Records(dir_.File(c.file));
  ASSERT_EQ(records.size(), 3u);
  // The id in front and the closing column behind are dropped, leaving the name, the 36 values and
  // the latitude to compare with the typed texts.
  EXPECT_EQ(Row(records.back().begin() + 1, records.back().end() - 1), expected);

  Select(*editor, c, 1);
  // 66.5 is stored, while -70 in the refusal test is not.
  location.ui().Edit2->setText("66.5");
  expected[37] = "66.5";
  location.ui().BitBtn3->click();
  records = Records(dir_.File(c.file));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Row(records[1].begin() + 1, records[1].end() - 1), expected);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

// The producer lists, from which the device editors offer producers, follow every change.
TEST_F(EditorCommandsTest, ProducerListsFollowTheProducerCatalogue) {
  TWinAddProducent editor;
  editor.ui().Edit1->setText("Nowy");
  editor.ui().Edit2->setText("https://nowy.example");
  // Adds the third producer; ProducerLists follows at once.
  editor.ui().BitBtn1->click();
  ASSERT_EQ(Catalogues.ProducerLists.size(), 3u);
  // The empty description is stored as "brak" and the row closes with "0".
  EXPECT_EQ(Catalogues.ProducerLists[2], (Row{"3", "Nowy", "https://nowy.example", "brak", "0"}));

  editor.ui().LstProducent->setCurrentRow(1);
  editor.ui().Edit2->setText("https://kalorynka.example/nowa");
  // Changes the web page of entry 1, which the vessel editor then reads through
  // ProducerSelected(1).
  editor.ui().BitBtn2->click();
  EXPECT_EQ(Catalogues.ProducerLists[1][2], "https://kalorynka.example/nowa");
  TWinAddNaczynie vessel;
  vessel.ProducerSelected(1);
  EXPECT_EQ(vessel.ui().Edit8->text(), "https://kalorynka.example/nowa");

  dialogs.ExpectBox("Pytanie",
                    QString::fromUtf8("Czy na pewno chcesz usunąć\ndane producenta z programu ?"),
                    platform::Icon::Question, platform::Buttons::YesNo, platform::Answer::Yes);
  // Deletes entry 1, still selected, so the third producer moves up to index 1.
  editor.ui().BitBtn4->click();
  ASSERT_EQ(Catalogues.ProducerLists.size(), 2u);
  EXPECT_EQ(Catalogues.ProducerLists[1][1], "Nowy");
}

// An added structure is offered at once by the insulation selection window.
TEST_F(EditorCommandsTest, AddedStructureIsOfferedByTheInsulationWindow) {
  TWinIzolacja selection;
  // The global now points at the local window, which the add is expected to update.
  WinIzolacja = &selection;
  // The destructor clears the global when the test ends, early returns from a failed ASSERT
  // included, so no later test sees a destroyed window.
  struct Unset {
    ~Unset() { WinIzolacja = nullptr; }
  } unset;
  selection.show();  // the editor is opened from it
  TWinAddKonstrukcja editor;
  Case("konstrukcja").fillRequired(editor);
  // BitBtn2 is this editor's add.
  editor.ui().BitBtn2->click();
  QComboBox* combo = WinIzolacja->ui().ComboWyborKonstrukcji;
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), QString::fromUtf8("Rama Ą-2"));
  // The new structure is offered but not selected.
  EXPECT_EQ(combo->currentIndex(), -1);
}

// The collector's ranges, in their order, with the limits passing.
TEST_F(EditorCommandsTest, CollectorValueChecks) {
  const QString k1 = QString::fromUtf8(
      "Wartość liniowego wskaźnika przenikalności cieplnej k1 poza dopuszczalną wartością.\nProszę "
      "wprowadzić poprawną wartość");
  const QString k2 = QString::fromUtf8(
      "Wartość kwadratowego wskaźnika przenikalności cieplnej k2 poza dopuszczalną wartością .\n"
      "Proszę wprowadzić poprawną wartość");
  const QString efficiency = QString::fromUtf8(
      "Nieprawidłowa wartość sprawności optycznej!\nProszę wprowadzić poprawną wartość");
  // Local struct; a null message means the values must be written.
  struct Case {
    const char *k1, *k2, *efficiency;
    const QString* message;  // null: written
  } cases[] = {
      {"5.0", "1.0", "50", nullptr},
      {"0", "0", "99", nullptr},
      {"5.01", "0.5", "70", &k1},
      {"4", "1.01", "70", &k2},
      {"4", "0.5", "0.8", &efficiency},
      {"4", "0.5", "99.5", &efficiency},
      {"6", "2", "10", &k1},  // all out of range: only the first message
  };
  const std::string file = dir_.File("Dane/kolektor.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.k1) + " " + c.k2 + " " + c.efficiency);
    TWinAddKolektor editor;
    FillCollector(editor, c.k1, c.k2, c.efficiency);
    const size_t records = Records(file).size();
    const std::string before = Bytes(file);
    if (c.message) {
      dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), *c.message, platform::Icon::Warning);
      editor.ui().BitBtn1->click();
      // Entry 1 is the user row, so the change reaches the range checks.
      editor.ui().LstKolektory->setCurrentRow(1);
      dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), *c.message, platform::Icon::Warning);
      editor.ui().BitBtn3->click();
      // One byte comparison covers both the refused add and the refused change.
      EXPECT_EQ(Bytes(file), before);
    } else {
      editor.ui().BitBtn1->click();
      EXPECT_EQ(Records(file).size(), records + 1);
    }
  }
}

// A dimension that passes the key filter but is no number ("1.2.3") is refused by the check of
// the numeric columns before the dimension checks convert it.
TEST_F(EditorCommandsTest, TankDimensionThatIsNoNumberWritesNothing) {
  TWinAddZasobnik editor;
  // "1.2.3" passes the key filter, but only a number may reach the dimension checks.
  FillTank(editor, "300", "1.2.3", "600", "50");
  const std::string before = Bytes(dir_.File("Dane/zasobnik.xml"));
  dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"),
                    QString::fromUtf8("Wartość „1.2.3” w polu „Wysokość zasobnika” nie jest "
                                      "liczbą.\nProszę wprowadzić poprawną wartość"),
                    platform::Icon::Warning);
  editor.ui().BitBtnDodaj->click();
  EXPECT_EQ(Bytes(dir_.File("Dane/zasobnik.xml")), before);
}

// Both tank objects of the design are in use, whatever the number of tanks.
TEST_F(EditorCommandsTest, TankInUseCoversTheSecondTank) {
  TWinAddZasobnik editor;
  // Only the second tank is set to this model; entry 0 is selected below, so the warning shows
  // that the second tank counts as in use.
  Engine.SelectedTank2->Model = "ZS-200";
  editor.ui().ListBoxZasobnik->setCurrentRow(0);
  dialogs.ExpectBox("Uwaga", kInUse, platform::Icon::Warning);
  // No assertion follows; the test rests on the expected warning.
  editor.ui().BitDelete->click();
}

// A text that is no number, typed into a column the program reads as a number, is refused with a
// warning naming the field, by the add and by the change: the catalogue must stay readable.
TEST_F(EditorCommandsTest, ANumericColumnRefusesTextThatIsNoNumber) {
  struct NumericCase {
    const char* editor;
    const char* control;
    QString label;
    bool integer;
    // Used only by the grid cases: the column is the quantity and the row is the month.
    int cellColumn = 0;
    int cellRow = 0;
  };
  std::vector<NumericCase> cases = {
      {"pompa", "Edit3", "Maksymalna wysokość podnoszenia", false},
      {"pompa", "Edit4", "Liczba zaworów odcinających", true},
      {"pompa", "Edit5", "Ciśnienie reakcji zaworu bezpieczeństwa", false},
      {"pompa", "Edit7", "Cena netto", false},
      {"naczynie", "Edit3", "Dopuszczalna temperatura pracy", false},
      {"naczynie", "Edit4", "Dopuszczalne ciśnienie pracy", false},
      {"naczynie", "Edit5", "Ciśnienie wstępne", false},
      {"naczynie", "Edit6", "Pojemność", false},
      {"naczynie", "Edit7", "Cena netto", false},
      {"sterownik", "Edit2", "Liczba zasobników", true},
      {"sterownik", "Edit3", "Liczba czujników temperatury", true},
      {"sterownik", "Edit4", "Liczba obiegów", true},
      {"sterownik", "Edit5", "Liczba wyjść", true},
      {"sterownik", "Edit8", "Cena netto", false},
      {"zasobnik", "Edit4", "Pojemność Zasobnika", false},
      {"zasobnik", "Edit5", "Straty ciśnienia wymiennika solarnego", false},
      {"zasobnik", "Edit6", "Pojemność wymiennika solarnego", false},
      {"zasobnik", "Edit7", "Maksymalna temperatura wody", false},
      {"zasobnik", "Edit8", "Maksymalne cisnienie pracy", false},
      {"zasobnik", "Edit9", "Wysokość zasobnika", false},
      {"zasobnik", "Edit10", "Średnica zasobnika", false},
      {"zasobnik", "Edit11", "Grubość izolacji zasobnika", false},
      {"zasobnik", "Edit12", "Cena", false},
      {"kolektor", "Edit4", "Liniowy wskaźnik przenikania ciepła", false},
      {"kolektor", "Edit5", "Kwadratowy wskaźnik przenikania ciepła", false},
      {"kolektor", "Edit6", "Sprawność optyczna", false},
      {"kolektor", "Edit7", "Jednostkowe natężenie przepływu", false},
      {"kolektor", "Edit8", "Jednostkowa strata ciśnienia", false},
      {"kolektor", "Edit9", "Pojemność absorbera", false},
      {"kolektor", "Edit10", "Powierzchnia efektywna", false},
      {"kolektor", "Edit11", "Cena netto", false},
      {"konstrukcja", "Edit5", "Nośność", false},
      {"konstrukcja", "Edit7", "Cena netto", false},
      {"miasta", "Edit2", "Szerokość geograficzna", false},
  };
  const char* const quantities[] = {"Nasłonecznienie w [kWh/m2]", "Temperatura w [C]",
                                    "Usłonecznienie w godzinach"};
  // Adds one case per grid cell, 3 × 12 = 36, each labelled with the quantity and the month's
  // name.
  for (int quantity = 1; quantity <= 3; ++quantity)
    for (int month = 1; month <= 12; ++month)
      cases.push_back({"miasta", "DaneMiasta",
                       QString::fromUtf8(quantities[quantity - 1]) + ", " + MonthNames[month - 1],
                       false, quantity, month});

  for (const NumericCase& n : cases) {
    const EditorCase c = Case(n.editor);
    SCOPED_TRACE(std::string(n.editor) + " " + n.label.toStdString());
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    // A decimal comma, as a Polish keyboard gives it; for a count, a fraction.
    const QString typed = n.integer ? "4.5" : "49,62";
    // The location grid is the only grid among these controls; every other control is a line edit.
    if (auto* grid = editor->findChild<QTableWidget*>(n.control)) {
      platform::SetCell(grid, n.cellColumn, n.cellRow, typed);
    } else {
      auto* edit = editor->findChild<QLineEdit*>(n.control);
      ASSERT_NE(edit, nullptr);
      edit->setText(typed);
    }
    Snapshot(c);
    // The label in the message must match the editor's own label for the field.
    const QString message =
        QString::fromUtf8(n.integer ? "Wartość „%1” w polu „%2” nie jest liczbą całkowitą.\n"
                                      "Proszę wprowadzić poprawną wartość"
                                    : "Wartość „%1” w polu „%2” nie jest liczbą.\n"
                                      "Proszę wprowadzić poprawną wartość")
            .arg(typed, n.label);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), message, platform::Icon::Warning);
    Button(*editor, c.add)->click();
    // Entry 1 is the user row; the change must be refused with the same message.
    Select(*editor, c, 1);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), message, platform::Icon::Warning);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
    // The fixture's two rows remain.
    EXPECT_EQ((Catalogues.*c.table).RowCount, 2);
  }
}

// A number that no device or price can have is refused at "Dodaj" and at "Zmień" with the warning
// that names the value and the field, and nothing is written; the bounds themselves are stored.
TEST_F(EditorCommandsTest, AValueNoDeviceOrPriceCanHaveIsRefused) {
  using values::Kind;
  struct ValueCase {
    const char* editor;
    const char* control;
    const char* label;
    const char* typed;
    Kind kind;
  };
  // Out-of-range values: a negative count, a negative price or one above the price limit, a size
  // of 0 or below, and a tilt of 450 or a range reaching 600.
  const ValueCase cases[] = {
      {"pompa", "Edit4", "Liczba zaworów odcinających", "-2", Kind::Count},
      {"pompa", "Edit7", "Cena netto", "-100", Kind::Price},
      {"naczynie", "Edit6", "Pojemność", "0", Kind::Size},
      {"naczynie", "Edit7", "Cena netto", "99999999999", Kind::Price},
      {"sterownik", "Edit2", "Liczba zasobników", "-1", Kind::Count},
      {"sterownik", "Edit5", "Liczba wyjść", "-3", Kind::Count},
      {"sterownik", "Edit8", "Cena netto", "-100", Kind::Price},
      {"zasobnik", "Edit4", "Pojemność Zasobnika", "0", Kind::Size},
      {"zasobnik", "Edit6", "Pojemność wymiennika solarnego", "0", Kind::Size},
      {"zasobnik", "Edit10", "Średnica zasobnika", "-600", Kind::Size},
      {"zasobnik", "Edit11", "Grubość izolacji zasobnika", "0", Kind::Size},
      {"zasobnik", "Edit12", "Cena", "100000.01", Kind::Price},
      {"kolektor", "Edit9", "Pojemność absorbera", "-1.7", Kind::Size},
      {"kolektor", "Edit10", "Powierzchnia efektywna", "0", Kind::Size},
      {"kolektor", "Edit11", "Cena netto", "99999999999", Kind::Price},
      {"konstrukcja", "Edit4", "Nachylenie", "450", Kind::Angle},
      {"konstrukcja", "Edit4", "Nachylenie", "20-600", Kind::Angle},
      {"konstrukcja", "Edit7", "Cena netto", "-100", Kind::Price},
  };
  for (const ValueCase& v : cases) {
    const EditorCase c = Case(v.editor);
    SCOPED_TRACE(std::string(v.editor) + " " + v.label + " " + v.typed);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    auto* edit = editor->findChild<QLineEdit*>(v.control);
    ASSERT_NE(edit, nullptr);
    edit->setText(v.typed);
    Snapshot(c);
    // The expected text is built by the values functions and checked here to quote the typed text
    // and the label, so the comparison cannot pass on an unrelated message.
    const std::string message = v.kind == Kind::Angle
                                    ? values::AngleTextFault(v.typed, v.label)
                                    : values::Fault(v.kind, ReadFloat(v.typed), v.typed, v.label);
    ASSERT_NE(message.find(std::string("„") + v.typed + "” w polu „" + v.label + "”"),
              std::string::npos)
        << message;
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), QString::fromStdString(message),
                      platform::Icon::Warning);
    Button(*editor, c.add)->click();
    Select(*editor, c, 1);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), QString::fromStdString(message),
                      platform::Icon::Warning);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ((Catalogues.*c.table).RowCount, 2);
  }

  // The bounds are values a device can have: a free pump, a structure for any tilt.
  const struct {
    const char* editor;
    const char* control;
    const char* typed;
  } bounds[] = {{"pompa", "Edit7", "0"},
                {"pompa", "Edit4", "0"},
                {"kolektor", "Edit11", "100000"},
                {"konstrukcja", "Edit4", "0-90"},
                {"konstrukcja", "Edit4", "dowolne"}};
  for (const auto& b : bounds) {
    const EditorCase c = Case(b.editor);
    SCOPED_TRACE(std::string(b.editor) + " " + b.typed);
    std::unique_ptr<CatalogueEditorFrame> editor = c.create();
    c.fillRequired(*editor);
    // A missing control would be dereferenced here; every name in `bounds` must exist in its
    // editor.
    editor->findChild<QLineEdit*>(b.control)->setText(b.typed);
    const int rows = (Catalogues.*c.table).RowCount;
    Button(*editor, c.add)->click();
    // Exactly one row is added to the run's table.
    EXPECT_EQ((Catalogues.*c.table).RowCount, rows + 1);
  }
}

// After the file was replaced under the editor, a change or a delete acts on the record with the
// id the entry showed, wherever it stands now; a record that is gone is reported and nothing is
// written, and the list shows the file as it is.
TEST_F(EditorCommandsTest, ChangeAndDeleteFindTheSelectedRecordByItsId) {
  ForEachEditor([&](const EditorCase& c, CatalogueEditorFrame* editor) {
    CCatalogueTable& table = Catalogues.*c.table;
    const int columns = table.ColumnCount;
    // The column the list shows, so the rewritten records give the entries their texts.
    const int shown = editor->Frame().listColumn;
    // Rewrites the file directly, bypassing the editor: every record gets its id, "0" in the
    // closing column and a text in the list column.
    auto write = [&](const std::vector<std::pair<int, std::string>>& records) {
      std::vector<Row> rows;
      for (const auto& [id, listed] : records)
        rows.push_back(catalogue_set::Record(columns, id, "0", {{shown, listed}}));
      dir_.Write(c.file, catalogue_set::CatalogueXml("katalog", rows));
    };
    const QString gone =
        QString::fromUtf8("Wybranej pozycji nie ma już w pliku %1.\nLista została odświeżona.")
            .arg(QString::fromStdString(std::string(c.file).substr(5)));

    // The selected entry is the record with id 2; another record now stands at its place.
    Select(*editor, c, 1);
    write({{2, "Dwa"}, {9, "Dziewięć"}});
    c.fillRequired(*editor);
    // The change goes to id 2 at index 0 and leaves id 9 alone; the table and list follow the
    // rewritten file, and the changed entry is selected.
    Button(*editor, c.change)->click();
    std::vector<Row> records = Records(dir_.File(c.file));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], Expected(c, "2"));
    EXPECT_EQ(records[1][size_t(shown)], "Dziewięć");
    EXPECT_EQ(table.Rows[0], Expected(c, "2"));
    ASSERT_EQ(List(*editor, c)->count(), 2);
    EXPECT_EQ(List(*editor, c)->item(0)->text().toStdString(), Expected(c, "2")[size_t(shown)]);
    EXPECT_EQ(List(*editor, c)->currentRow(), 0);

    // The record with id 9 is deleted, not the one now at its place.
    Select(*editor, c, 1);
    write({{9, "Dziewięć"}, {2, "Dwa"}});
    dialogs.ExpectBox("Pytanie", QString::fromUtf8(c.question), platform::Icon::Question,
                      platform::Buttons::YesNo, platform::Answer::Yes);
    Button(*editor, c.remove)->click();
    records = Records(dir_.File(c.file));
    ASSERT_EQ(records.size(), 1u);
    // Id 2 remains, so the record removed was the one selected by id.
    EXPECT_EQ(records[0][0], "2");
    EXPECT_EQ(table.RowCount, 1);
    EXPECT_EQ(List(*editor, c)->count(), 1);

    // A change refused for a missing field, of the record found by its id in the rewritten
    // file, changes nothing: neither the file nor the list, the entry still selected.
    Select(*editor, c, 0);
    write({{5, "Pięć"}, {2, "Dwa"}});
    Snapshot(c);
    c.fillRequired(*editor);
    EmptyField(*editor, c.emptied);
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), kMissing, platform::Icon::Warning);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
    // The refused change neither rewrites the file nor refreshes the list, so the list keeps its
    // single entry.
    ASSERT_EQ(List(*editor, c)->count(), 1);
    EXPECT_EQ(List(*editor, c)->currentRow(), 0);

    // The selected record is gone: reported, nothing written, the list shows the file.
    Select(*editor, c, 0);
    // Id 2 is gone from the file.
    write({{3, "Trzy"}});
    Snapshot(c);
    dialogs.ExpectBox("Uwaga", gone, platform::Icon::Warning);
    Button(*editor, c.change)->click();
    EXPECT_TRUE(FileUnchanged(c));
    ASSERT_EQ(List(*editor, c)->count(), 1);
    // The list is reloaded from the file as it is now.
    EXPECT_EQ(List(*editor, c)->item(0)->text(), "Trzy");

    Select(*editor, c, 0);
    write({{4, "Cztery"}});
    Snapshot(c);
    const int devices = Catalogues.DeviceCount;
    // Delete asks first and reports the missing record only after the Yes, so both boxes are
    // expected in that order.
    dialogs.ExpectBox("Pytanie", QString::fromUtf8(c.question), platform::Icon::Question,
                      platform::Buttons::YesNo, platform::Answer::Yes);
    dialogs.ExpectBox("Uwaga", gone, platform::Icon::Warning);
    Button(*editor, c.remove)->click();
    EXPECT_TRUE(FileUnchanged(c));
    EXPECT_EQ(Catalogues.DeviceCount, devices);
    EXPECT_EQ(List(*editor, c)->item(0)->text(), "Cztery");
  });
}

// A producer added or deleted reaches the open device editors at once; a combo filled before the
// change finds its producers by name, never the producer now at the same place.
TEST_F(EditorCommandsTest, ProducerChangesReachTheOtherEditorsByName) {
  TWinAddNaczynie vessel;
  vessel.BuildWidgets();
  // Registers the vessel editor as the program's global instance; the pump is not registered.
  WinAddNaczynie = &vessel;
  // Clears the global when the test ends, so no later test sees a destroyed editor.
  struct Unset {
    ~Unset() { WinAddNaczynie = nullptr; }
  } unset;
  TWinAddPompa pump;  // not one of the program's instances: it follows the notice all the same
  pump.BuildWidgets();
  TWinAddProducent producers;
  producers.ui().Edit1->setText("Nowy");
  producers.ui().Edit2->setText("https://nowy.example");
  producers.ui().Opis->setPlainText("Nowy producent");
  // BitBtn1 adds the third producer, which both open editors must offer at once.
  producers.ui().BitBtn1->click();

  auto items = [](const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
  };
  EXPECT_EQ(items(vessel.ui().ComboBox1), (QStringList{"Promienny Dom", "Kalorynka", "Nowy"}));
  // Index 2 is the new producer; choosing it fills its web page and description.
  vessel.ProducerSelected(2);
  EXPECT_EQ(vessel.ui().Edit8->text(), "https://nowy.example");
  EXPECT_EQ(vessel.ui().Opis->toPlainText(), "Nowy producent");

  // Deletes the second producer, so the third takes its place in the lists.
  producers.ui().LstProducent->setCurrentRow(1);
  dialogs.ExpectBox("Pytanie",
                    QString::fromUtf8("Czy na pewno chcesz usunąć\ndane producenta z programu ?"),
                    platform::Icon::Question, platform::Buttons::YesNo, platform::Answer::Yes);
  producers.ui().BitBtn4->click();
  EXPECT_EQ(items(vessel.ui().ComboBox1), (QStringList{"Promienny Dom", "Nowy"}));
  EXPECT_EQ(items(pump.ui().ComboBox1), (QStringList{"Promienny Dom", "Nowy"}));

  // A combo that still offers "Kalorynka" at place 1, where "Nowy" stands in the lists now.
  pump.ui().ComboBox1->setItemText(1, "Kalorynka");
  pump.ui().Edit8->setText("https://moja.example");
  // No producer of that name exists any more, so the web page the user typed stays; the producer
  // now at index 1 is not used.
  pump.ProducerSelected(1);
  EXPECT_EQ(pump.ui().Edit8->text(), "https://moja.example");
  // Index 0 still names the first producer, whose web page is filled in.
  pump.ProducerSelected(0);
  EXPECT_EQ(pump.ui().Edit8->text(), "https://www.promienny-dom.example");
}

}  // namespace
