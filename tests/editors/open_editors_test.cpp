// Editors open beside each other and beside the main window: a record added, changed, refused or
// deleted in one, or a catalogue replaced from outside, leaves another editor with the record it
// shows selected and the fields as typed, so that its "Zmień" acts on that record and on no other.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_notices.h"
#include "catalogue_records.h"
#include "catalogue_set.h"
#include "editors/AddKolektor.h"
#include "editors/AddNaczynie.h"
#include "editors/AddProducent.h"
#include "editors/AddSterownik.h"
#include "editors/AddZasobnik.h"
#include "engine/catalogue.h"
#include "project/catalogue_acts.h"

namespace {

using catalogue_records::Bytes;
using catalogue_records::Records;
using catalogue_records::Row;

// One of the four modeless device editors: its controls, the field the user retypes (a price)
// and its column, and how to fill every field with values its catalogue takes.
struct Modeless {
  const char* name;
  const char* file;
  std::function<std::unique_ptr<CatalogueEditorFrame>()> create;
  const char* list;
  const char* add;
  const char* change;
  const char* remove;
  const char* price;
  int priceColumn;
  const char* producers;
  std::function<void(CatalogueEditorFrame&)> fill;
};

template <class Editor>
Editor& As(CatalogueEditorFrame& frame) {
  return static_cast<Editor&>(frame);
}

const std::vector<Modeless>& Editors() {
  static const std::vector<Modeless> editors = {
      {"zasobnik", "Dane/zasobnik.xml", [] { return std::make_unique<TWinAddZasobnik>(); },
       "ListBoxZasobnik", "BitBtnDodaj", "BitBtn4", "BitDelete", "Edit12", 12, "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         auto& ui = As<TWinAddZasobnik>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit2->setText(QString::fromUtf8("Mój zasobnik 300"));
         ui().Edit3->setText("biwalentny");
         ui().Edit4->setText("300");
         ui().Edit5->setText("12");
         ui().Edit6->setText("8.5");
         ui().Edit7->setText("95");
         ui().Edit8->setText("10");
         ui().Edit9->setText("1500");
         ui().Edit10->setText("600");
         ui().Edit11->setText("50");
         ui().Edit12->setText("2999");
       }},
      {"kolektor", "Dane/kolektor.xml", [] { return std::make_unique<TWinAddKolektor>(); },
       "LstKolektory", "BitBtn1", "BitBtn3", "BtnDelete", "Edit11", 11, "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         auto& ui = As<TWinAddKolektor>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit2->setText(QString::fromUtf8("płaski"));
         ui().Edit3->setText(QString::fromUtf8("Mój kolektor"));
         ui().Edit4->setText("3.5");
         ui().Edit5->setText("0.015");
         ui().Edit6->setText("78");
         ui().Edit7->setText("40");
         ui().Edit8->setText("3.5");
         ui().Edit9->setText("1.7");
         ui().Edit10->setText("2.3");
         ui().Edit11->setText("1450");
       }},
      {"sterownik", "Dane/sterownik.xml", [] { return std::make_unique<TWinAddSterownik>(); },
       "LstSterownik", "BitBtn1", "BitBtn4", "BitBtn3", "Edit8", 11, "ComboBox4",
       [](CatalogueEditorFrame& frame) {
         auto& ui = As<TWinAddSterownik>(frame).ui;
         ui().ComboBox4->setEditText("Kalorynka");
         ui().Edit2->setText("2");
         ui().ComboBox1->setCurrentIndex(0);
         ui().ComboBox2->setCurrentIndex(0);
         ui().ComboBox3->setCurrentIndex(0);
         ui().Edit3->setText("4");
         ui().Edit4->setText("2");
         ui().Edit5->setText("3");
         ui().Edit6->setText("PT1000");
         ui().Edit7->setText(QString::fromUtf8("Mój sterownik"));
         ui().Edit8->setText("450");
       }},
      {"naczynie", "Dane/naczynie.xml", [] { return std::make_unique<TWinAddNaczynie>(); },
       "LstNaczynie", "BitBtn1", "BitBtn3", "BitBtn4", "Edit7", 7, "ComboBox1",
       [](CatalogueEditorFrame& frame) {
         auto& ui = As<TWinAddNaczynie>(frame).ui;
         ui().ComboBox1->setEditText("Kalorynka");
         ui().Edit2->setText(QString::fromUtf8("Moje naczynie"));
         ui().Edit3->setText("110");
         ui().Edit4->setText("8");
         ui().Edit5->setText("1.5");
         ui().Edit6->setText("25");
         ui().Edit7->setText("199.99");
       }},
  };
  return editors;
}

const Modeless& Editor(const std::string& name) {
  for (const Modeless& m : Editors())
    if (m.name == name) return m;
  throw std::logic_error("no editor " + name);
}

// The price the user types into the shown record: whole grosze and a fraction of a grosz.
const QString kTypedPrice = QStringLiteral("3100.555");

class OpenEditorsTest : public CatalogueSetTest {
 protected:
  struct Open {
    const Modeless* m;
    std::unique_ptr<CatalogueEditorFrame> editor;
  };

  // The editors of the names opened, as the user opens the modeless ones from the main window.
  std::vector<Open> OpenEditors(const std::vector<std::string>& names) {
    std::vector<Open> open;
    for (const std::string& name : names) {
      const Modeless& m = Editor(name);
      open.push_back({&m, m.create()});
      open.back().editor->show();
    }
    return open;
  }

  static QListWidget* List(const Open& open) {
    return open.editor->findChild<QListWidget*>(open.m->list);
  }
  static QLineEdit* Price(const Open& open) {
    return open.editor->findChild<QLineEdit*>(open.m->price);
  }
  static void Click(const Open& open, const char* button) {
    auto* found = open.editor->findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    found->click();
  }
  // What the list does when it takes the keyboard focus: with no current entry, the first
  // becomes current without being selected.
  static void TakeFocus(QListWidget* list) {
    if (!list->currentIndex().isValid() && list->count() > 0)
      list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                              QItemSelectionModel::NoUpdate);
  }

  // The user's own record (row 1, id 2) loaded by a double-click, its fields made valid and a new
  // price typed.
  static void ShowUsersRecord(const Open& open) {
    QListWidget* list = List(open);
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    open.m->fill(*open.editor);
    Price(open)->setText(kTypedPrice);
  }

  // The shown editor still shows its record: selected, as the focus leaves it, the price as
  // typed.
  static void ExpectStillShown(const Open& open) {
    QListWidget* list = List(open);
    TakeFocus(list);
    EXPECT_EQ(open.editor->SelectedIndex(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(Price(open)->text(), kTypedPrice);
  }

  // "Zmień" writes the typed price over the user's record, id 2, and over no other.
  void ExpectChangeActsOnTheShownRecord(const Open& open) {
    const std::vector<Row> before = Records(dir_.File(open.m->file));
    Click(open, open.m->change);
    const std::vector<Row> after = Records(dir_.File(open.m->file));
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
      if (after[k][0] == "2") {
        EXPECT_EQ(after[k][size_t(open.m->priceColumn)], kTypedPrice.toStdString());
      } else {
        EXPECT_EQ(after[k], before[k]) << "record " << after[k][0];
      }
    }
  }

  // Each act of the user in the acting editor, with the box it brings.
  void Act(const std::string& act, const Open& acting) {
    QListWidget* list = List(acting);
    if (act == "add") {
      acting.m->fill(*acting.editor);
      Click(acting, acting.m->add);
    } else if (act == "change") {
      list->setCurrentRow(1);
      acting.m->fill(*acting.editor);
      Click(acting, acting.m->change);
    } else if (act == "refused change") {
      list->setCurrentRow(0);  // a vendor's record
      acting.m->fill(*acting.editor);
      dialogs.ExpectBox("Uwaga", QString::fromUtf8("Nie można edytować urządzeń pobranych z bazy"),
                        platform::Icon::None);
      Click(acting, acting.m->change);
    } else if (act == "delete") {
      list->setCurrentRow(list->count() - 1);  // the record the add wrote
      dialogs.ExpectBox(
          "Pytanie", QString::fromUtf8("Czy na pewno chcesz usunąć\nwybrany sprzęt z programu ?"),
          platform::Icon::Question, platform::Buttons::YesNo, platform::Answer::Yes);
      Click(acting, acting.m->remove);
    }
  }
};

const std::vector<std::string> kActs = {"add", "change", "refused change", "delete"};

// Two editors open, then all four: each act in one leaves the other's shown record selected and
// its typed price, and "Zmień" then changes that record.
TEST_F(OpenEditorsTest, AnActInOneEditorLeavesAnotherOnTheRecordItShows) {
  const struct {
    std::vector<std::string> open;  // the first shows a record, the second acts
  } cases[] = {
      {{"zasobnik", "kolektor"}},
      {{"kolektor", "zasobnik"}},
      {{"sterownik", "naczynie", "zasobnik", "kolektor"}},
      {{"naczynie", "sterownik", "kolektor", "zasobnik"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open[0] + " shows, " + c.open[1] + " acts");
    catalogue_set::Write(dir_);
    for (const auto& entry : CCatalogues::Files) {
      xml::Document scratch;
      LoadCatalogueTable(scratch, Catalogues.*entry.table, entry.fileName);
    }
    std::vector<Open> open = OpenEditors(c.open);
    const Open& shown = open[0];
    const Open& acting = open[1];
    ShowUsersRecord(shown);
    // The other open editors show their user's records too.
    for (size_t k = 2; k < open.size(); ++k) ShowUsersRecord(open[k]);
    for (const std::string& act : kActs) {
      SCOPED_TRACE(act);
      CatalogueNotices notices;
      Act(act, acting);
      if (act == "refused change") {
        EXPECT_TRUE(notices.told.empty()) << "a refused change tells nothing";
      } else {
        EXPECT_EQ(notices.told.size(), 1u);
      }
      for (size_t k = 0; k < open.size(); ++k)
        if (k != 1) ExpectStillShown(open[k]);
    }
    ExpectChangeActsOnTheShownRecord(shown);
    for (size_t k = 2; k < open.size(); ++k) ExpectChangeActsOnTheShownRecord(open[k]);
  }
}

// A current entry that is not selected is no selection: "Zmień" and "Usuń" do nothing, with no
// box and no file written.
TEST_F(OpenEditorsTest, ACurrentEntryThatIsNotSelectedIsNoSelection) {
  for (const Modeless& m : Editors()) {
    SCOPED_TRACE(m.name);
    std::vector<Open> open = OpenEditors({m.name});
    QListWidget* list = List(open[0]);
    m.fill(*open[0].editor);
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    TakeFocus(list);
    ASSERT_EQ(list->currentRow(), 0);
    const std::string before = Bytes(dir_.File(m.file));
    CatalogueNotices notices;
    Click(open[0], m.change);
    Click(open[0], m.remove);
    EXPECT_EQ(Bytes(dir_.File(m.file)), before);
    EXPECT_TRUE(notices.told.empty());
  }
}

// A catalogue replaced from outside while an editor shows one of its records: listed again, the
// record selected by its id, the fields as typed; a record gone, or an id that now lists another
// record, is no selection, and the commands then act on nothing.
TEST_F(OpenEditorsTest, AReplacedCatalogueKeepsTheShownRecordByItsIdOrSelectsNone) {
  const int columns = Catalogues.TankCatalogue.ColumnCount;
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> records;
    int selected;  // the entry selected after the replacement, -1 none
  } cases[] = {
      {"a record added before it",
       {catalogue_set::Record(columns, 3, "1", {{2, "Nowy"}}),
        catalogue_set::Record(columns, 1, "1", {{2, "ZS-200"}}),
        catalogue_set::Record(columns, 2, "0", {{2, "Mój zasobnik 300"}})},
       2},
      {"the record gone", {catalogue_set::Record(columns, 1, "1", {{2, "ZS-200"}})}, -1},
      {"its id given to another record",
       {catalogue_set::Record(columns, 1, "1", {{2, "ZS-200"}}),
        catalogue_set::Record(columns, 2, "1", {{2, "serwer 2"}}),
        catalogue_set::Record(columns, 3, "0", {{2, "Mój zasobnik 300"}})},
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue_set::Write(dir_);
    xml::Document scratch;
    LoadCatalogueTable(scratch, Catalogues.TankCatalogue, "Dane/zasobnik.xml");
    std::vector<Open> open = OpenEditors({"zasobnik"});
    ShowUsersRecord(open[0]);

    // As the update replaces a file: the table follows, and the windows are told.
    dir_.Write("Dane/zasobnik.xml", catalogue_set::CatalogueXml("katalog", c.records));
    acts::ReplacedCatalogue replaced{&CCatalogues::TankCatalogue, Catalogues.TankCatalogue, {}};
    LoadCatalogueTable(scratch, replaced.records, "Dane/zasobnik.xml");
    acts::CataloguesReplaced({std::move(replaced)});

    QListWidget* list = List(open[0]);
    ASSERT_EQ(list->count(), int(c.records.size()));
    TakeFocus(list);
    EXPECT_EQ(open[0].editor->SelectedIndex(), c.selected);
    EXPECT_EQ(Price(open[0])->text(), kTypedPrice);
    if (c.selected >= 0) {
      Click(open[0], "BitBtn4");
      EXPECT_EQ(Records(dir_.File("Dane/zasobnik.xml"))[size_t(c.selected)][12],
                kTypedPrice.toStdString());
    } else {
      const std::string before = Bytes(dir_.File("Dane/zasobnik.xml"));
      Click(open[0], "BitBtn4");
      Click(open[0], "BitDelete");
      EXPECT_EQ(Bytes(dir_.File("Dane/zasobnik.xml")), before);
    }
  }
}

// A producer renamed in the producers' editor reaches the device editors' producer lists through
// the notice; the records they show stay selected, opened again or not.
TEST_F(OpenEditorsTest, AProducerRenamedReachesTheDeviceEditorsWhichKeepTheirRecords) {
  std::vector<Open> open = OpenEditors({"zasobnik", "kolektor", "sterownik", "naczynie"});
  for (const Open& o : open) {
    ShowUsersRecord(o);
    o.editor->hide();
  }
  TWinAddProducent producers;
  producers.ui().LstProducent->setCurrentRow(1);
  emit producers.ui().LstProducent->itemDoubleClicked(producers.ui().LstProducent->item(1));
  producers.ui().Edit1->setText("Kalorynka Plus");
  CatalogueNotices notices;
  producers.ui().BitBtn2->click();
  ASSERT_EQ(Records(dir_.File("Dane/producenci.xml"))[1][1], "Kalorynka Plus");
  EXPECT_EQ(notices.told,
            std::vector<unsigned>{catalogue_edit::Bit(catalogue_edit::Catalogue::Producer)});

  for (const Open& o : open) {
    SCOPED_TRACE(o.m->name);
    // Closed, the editor's producer list follows already; opened, it shows the same.
    auto* combo = o.editor->findChild<QComboBox*>(o.m->producers);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Kalorynka Plus");
    o.editor->show();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Kalorynka Plus");
    EXPECT_EQ(o.editor->SelectedIndex(), 1);
    EXPECT_EQ(
        List(o)->item(1)->text(),
        QString::fromStdString(
            (Catalogues.*o.editor->Frame().table).Rows[1][size_t(o.editor->Frame().listColumn)]));
  }
}

}  // namespace
