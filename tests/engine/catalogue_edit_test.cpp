// The catalogue records as operations of the design: each check of a catalogue refuses with its
// message and leaves the file, the table and the device count as they were; each record written
// reaches the file whole, and the table, the device count and the producer lists follow it.
#include "engine/catalogue_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "temp_dir.h"

namespace {

using catalogue_edit::Catalogue;
using catalogue_edit::Result;
using catalogue_edit::Typed;

// A record of `columns` fields: the id, "1" in every column not named, the flag last.
std::vector<std::string> Record(int columns, int id, const std::string& flag,
                                const std::map<int, std::string>& texts = {}) {
  // Every column not named gets "1", so any numeric check passes unless a case overrides it. For
  // example, Record(16, 7, "0", {{2, "Mój"}}) gives "7", "1", "Mój", then twelve "1"s, then "0".
  // Texts are applied last, so a text given for column 0 or the last column replaces the id or the
  // flag.
  std::vector<std::string> fields(size_t(columns), "1");
  fields[0] = std::to_string(id);
  fields.back() = flag;
  for (const auto& [column, text] : texts) fields[size_t(column)] = text;
  return fields;
}

// Each record becomes a row element with one field per column, named by the column's index. Texts
// are pasted in without escaping, so the records built here hold no markup characters.
std::string Xml(const std::vector<std::vector<std::string>>& records) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<katalog>\n";
  for (const auto& record : records) {
    xml += "  <row>\n";
    for (size_t col = 0; col < record.size(); ++col)
      xml += "    <field name=\"Pole" + std::to_string(col) + "\">" + record[col] + "</field>\n";
    xml += "  </row>\n";
  }
  return xml + "</katalog>\n";
}

// Reads the whole file in binary, so a before/after comparison catches any byte that changed. A
// file that cannot be opened reads as an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tank every check takes: 300 l in a 1500 × 600 mm body, 50 mm of insulation.
Typed GoodTank() {
  // Fourteen typed values for tank columns 1 to 14: column 0 is the id and column 15 the flag,
  // which the edit supplies. The last two optional fields are empty. The insulation, 50, is well
  // under half of both 1500 and 600.
  return {"Kalorynka", "Zasobnik Ś-300", "biwalentny", "300", "12",      "8.5", "95",
          "10",        "1500",           "600",        "50",  "2999.99", "",    ""};
}

// Typed values start at catalogue column 1, hence the index column - 1. For example,
// With(GoodTank(), 12, "10.05") replaces "2999.99" at index 11.
Typed With(Typed typed, int column, const std::string& text) {
  typed[size_t(column - 1)] = text;
  return typed;
}

class CatalogueEditTest : public testing::Test {
 protected:
  // Reset changes into the temporary directory, so the previous working directory is saved first
  // and restored in TearDown.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    Reset();
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // The catalogue files as each case starts from, and their tables.
  void Reset() {
    // Tanks: a vendor's (id 3, "Wzorzec"), the user's (id 7, "Mój"), the user's (id 5, "Drugi").
    dir_.Write("Dane/zasobnik.xml",
               Xml({Record(16, 3, "1", {{2, "Wzorzec"}}), Record(16, 7, "0", {{2, "Mój"}}),
                    Record(16, 5, "0", {{2, "Drugi"}})}));
    // Producers: a vendor's record (id 1) and the user's record (id 2, "Łan").
    dir_.Write("Dane/producenci.xml",
               Xml({Record(5, 1, "1", {{1, "Promienny Dom"}}), Record(5, 2, "0", {{1, "Łan"}})}));
    // Insulation kinds 4 (the user's) and 6 (a vendor's); thickness rows of both.
    dir_.Write("Dane/izolacja.xml",
               Xml({Record(9, 4, "0", {{4, "Otulina"}}), Record(9, 6, "1", {{4, "Wzór"}})}));
    // Thickness rows are id, kind, diameter, thickness, price and flag. Ids 1, 3 and 4 belong to
    // kind 4, and id 2 belongs to the vendor's kind 6.
    dir_.Write("Dane/grubosci.xml", Xml({{"1", "4", "22", "9", "3.50", "0"},
                                         {"2", "6", "22", "9", "4.00", "1"},
                                         {"3", "4", "22", "13", "5.10", "0"},
                                         {"4", "4", "99", "13", "7.00", "0"}}));
    // The loaders and the edits use relative "Dane/..." names, so they resolve inside the
    // temporary directory only after this switch.
    std::filesystem::current_path(dir_.path());
    // A fresh CCatalogues keeps one case's tables from leaking into the next.
    catalogues_ = CCatalogues();
    for (const auto& entry : CCatalogues::Files) {
      // Only catalogue files present in the temporary directory are loaded; the others leave their
      // tables empty.
      if (!std::filesystem::exists(entry.fileName)) continue;
      xml::Document scratch;
      LoadCatalogueTable(scratch, catalogues_.*entry.table, entry.fileName);
    }
    // The count and the producer lists are derived from the loaded tables, so they are built only
    // after every table has been read.
    catalogues_.ComputeDeviceCount();
    catalogues_.BuildProducerLists();
    design_ = MakeDefaultDesign();
  }

  TempDir dir_;
  std::filesystem::path previous_;
  CCatalogues catalogues_;
  // Reset assigns this again, so each case starts from the default design.
  CVindargast2 design_ = MakeDefaultDesign();
};

// Each refusal: its message, title and field, and nothing of the catalogues changed.
TEST_F(CatalogueEditTest, ARefusedRecordChangesNoFileTableOrCount) {
  // Column 4 of the tank, typed as "dużo", gives this message.
  const std::string notANumber =
      "Wartość „dużo” w polu „Pojemność Zasobnika” nie jest liczbą.\nProszę wprowadzić poprawną "
      "wartość";
  // column is the field the refusal points at, -1 where it points at none. icon tells whether the
  // box shows the warning icon.
  const struct {
    const char* name;
    std::function<Result(CCatalogues&, const CVindargast2&)> act;
    std::string text;
    catalogue_edit::Box box;
    bool icon;
    int column;
  } cases[] = {
      {"a required field empty",
       [](CCatalogues& c, const CVindargast2&) {
         // Column 2 holds the model name, as in Reset's records, so emptying it counts as a
         // missing required field with no single column named.
         return catalogue_edit::Add(c, Catalogue::Tank, With(GoodTank(), 2, ""));
       },
       "Nie wypełniono wszystkich pól.\nProszę uzupełnić brakujące pola",
       catalogue_edit::Box::FieldWarning, true, -1},
      {"a number column that is no number",
       [](CCatalogues& c, const CVindargast2&) {
         return catalogue_edit::Add(c, Catalogue::Tank, With(GoodTank(), 4, "dużo"));
       },
       notANumber, catalogue_edit::Box::FieldWarning, true, 4},
      {"a negative price",
       [](CCatalogues& c, const CVindargast2&) {
         // The expected text comes from values::Fault with the same parsed value, so the case does
         // not depend on how the number is formatted.
         return catalogue_edit::Add(c, Catalogue::Tank, With(GoodTank(), 12, "-0.01"));
       },
       values::Fault(values::Kind::Price, double(ReadFloat("-0.01")), "-0.01", "Cena"),
       catalogue_edit::Box::FieldWarning, true, 12},
      {"insulation thicker than half the diameter",
       [](CCatalogues& c, const CVindargast2&) {
         // 301 mm is one more than half of the 600 mm body.
         return catalogue_edit::Add(c, Catalogue::Tank, With(GoodTank(), 11, "301"));
       },
       "Grubość izolacji musi być dwa razy mniejsza od wysokości oraz średnicy Zasobnika !",
       catalogue_edit::Box::FieldWarning, true, -1},
      {"a change of a vendor's record",
       [](CCatalogues& c, const CVindargast2&) {
         // Id "3" at index 0 is the vendor's record (flag "1"). Unlike the delete below, this
         // refusal has no warning icon.
         return catalogue_edit::Change(c, Catalogue::Tank, "3", 0, GoodTank());
       },
       "Nie można edytować urządzeń pobranych z bazy", catalogue_edit::Box::RecordNotice, false,
       -1},
      {"a delete of a vendor's record",
       [](CCatalogues& c, const CVindargast2& d) {
         return catalogue_edit::Delete(c, d, Catalogue::Tank, "3", 0);
       },
       "Nie można usuwać urzadzeń producentów pobranych z bazy", catalogue_edit::Box::RecordNotice,
       true, -1},
      {"a delete of the design's second tank",
       [](CCatalogues& c, const CVindargast2&) {
         // The design's second tank is given the model name "Drugi", the name of record id 5 at
         // index 2, so deleting that record is refused.
         CVindargast2 d = MakeDefaultDesign();
         d.SelectedTank2->Model = "Drugi";
         return catalogue_edit::Delete(c, d, Catalogue::Tank, "5", 2);
       },
       "Nie można usunąć tego modelu ponieważ \njest on obecnie ustawiony w programie.\nAby "
       "usunąć ten model należy ustawić inny model w programie.",
       catalogue_edit::Box::RecordNotice, true, -1},
      {"a change of a producer's vendor record",
       [](CCatalogues& c, const CVindargast2&) {
         // Producer id 1 carries flag "1", which makes it a vendor's record.
         return catalogue_edit::Change(c, Catalogue::Producer, "1", 0, {"Nowy", "https://x", ""});
       },
       "Nie można edytować producentów pobranych z bazy", catalogue_edit::Box::RecordNotice, false,
       -1},
      {"an insulation cell whose thickness is no whole number",
       [](CCatalogues& c, const CVindargast2&) {
         // The cell edit carries "9.5" for a thickness. It is refused as not a whole number, and
         // no column is named.
         return catalogue_edit::Change(c, Catalogue::Insulation, "4", 0,
                                       {"Kalorynka", "0.035", "kauczuk", "Otulina", "105", "", ""},
                                       {{5, 1, "9.5"}});
       },
       "Wartość „9.5” w polu „Grubość [mm], średnica 22” nie jest liczbą całkowitą.\nProszę "
       "wprowadzić poprawną wartość",
       catalogue_edit::Box::FieldWarning, true, -1},
      {"a thickness price without a kind",
       [](CCatalogues& c, const CVindargast2&) {
         // With no kind chosen, the box is a plain Message, and the refusal points at the kind
         // column.
         return catalogue_edit::PriceThickness(c, {std::nullopt, "22", "9", "3.00", "", "", ""});
       },
       "Nie wybrano izolacji !!!", catalogue_edit::Box::Message, true, catalogue_edit::kKindColumn},
  };
  // All four files are compared byte for byte, so a refused edit of one catalogue must not touch
  // the others either.
  const std::vector<std::string> files = {"Dane/zasobnik.xml", "Dane/producenci.xml",
                                          "Dane/izolacja.xml", "Dane/grubosci.xml"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the files and tables Reset writes, so an earlier case's write cannot
    // hide a change.
    Reset();
    std::vector<std::string> before;
    for (const std::string& file : files) before.push_back(Bytes(file));
    // The tables are copied before the act, so rows and the device count can be compared
    // afterwards.
    const CCatalogues tables = catalogues_;
    const Result result = c.act(catalogues_, design_);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->text, c.text);
    EXPECT_EQ(result.refusal->box, c.box);
    EXPECT_EQ(result.refusal->warningIcon, c.icon);
    EXPECT_EQ(result.refusal->column, c.column);
    // followed is a bitmask of the catalogues whose tables changed.
    EXPECT_EQ(result.followed, 0u) << "a refusal tells nothing";
    for (size_t k = 0; k < files.size(); ++k) EXPECT_EQ(Bytes(files[k]), before[k]) << files[k];
    EXPECT_EQ(catalogues_.TankCatalogue.Rows, tables.TankCatalogue.Rows);
    EXPECT_EQ(catalogues_.ThicknessCatalogue.Rows, tables.ThicknessCatalogue.Rows);
    EXPECT_EQ(catalogues_.DeviceCount, tables.DeviceCount);
  }
}

// Each record written: the file and the table hold it, the device count follows for a device
// catalogue only, and the result names the catalogues whose tables changed.
TEST_F(CatalogueEditTest, AWrittenRecordBringsTheTableCountAndListsAlong) {
  using catalogue_edit::Bit;
  // devices is the expected change of DeviceCount, not its value.
  const struct {
    const char* name;
    std::function<Result(CCatalogues&, const CVindargast2&)> act;
    unsigned followed;
    int devices;  // change of the device count
    std::function<void(const CCatalogues&)> check;
  } cases[] = {
      {"a tank added after the largest id",
       [](CCatalogues& c, const CVindargast2&) {
         // The ids present are 3, 7 and 5, so the new record gets 8 (the largest plus one), not
         // the row count plus one, which would be 4.
         return catalogue_edit::Add(c, Catalogue::Tank, GoodTank());
       },
       Bit(Catalogue::Tank), 1,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.TankCatalogue.RowCount, 4);
         const std::vector<std::string>& row = c.TankCatalogue.Rows.back();
         EXPECT_EQ(row[0], "8");
         EXPECT_EQ(row[12], "2999.99");
         EXPECT_EQ(row[13], "brak") << "an empty optional field";
         EXPECT_EQ(row[15], "0") << "the user's record";
       }},
      {"the user's tank changed",
       [](CCatalogues& c, const CVindargast2&) {
         return catalogue_edit::Change(c, Catalogue::Tank, "7", 1, With(GoodTank(), 12, "10.05"));
       },
       Bit(Catalogue::Tank), 0,
       [](const CCatalogues& c) {
         EXPECT_EQ(c.TankCatalogue.Rows[1][0], "7");
         EXPECT_EQ(c.TankCatalogue.Rows[1][12], "10.05");
       }},
      {"the user's tank deleted while the design uses another",
       [](CCatalogues& c, const CVindargast2&) {
         // The default design does not use "Mój", so the delete goes through and rows with ids 3
         // and 5 remain.
         return catalogue_edit::Delete(c, MakeDefaultDesign(), Catalogue::Tank, "7", 1);
       },
       Bit(Catalogue::Tank), -1,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.TankCatalogue.RowCount, 2);
         EXPECT_EQ(c.TankCatalogue.Rows[1][0], "5");
       }},
      {"a producer renamed: the producer lists follow, no device counted",
       [](CCatalogues& c, const CVindargast2&) {
         // A producer is no device, so DeviceCount stays the same while the producer lists are
         // rebuilt.
         return catalogue_edit::Change(c, Catalogue::Producer, "2", 1,
                                       {"Łan Słoneczny", "https://lan.example", ""});
       },
       Bit(Catalogue::Producer), 0,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.ProducerLists.size(), 2u);
         EXPECT_EQ(c.ProducerLists[1][1], "Łan Słoneczny");
       }},
      {"an insulation kind deleted with its thickness rows",
       [](CCatalogues& c, const CVindargast2&) {
         // Deleting kind 4 also removes thickness rows 1, 3 and 4, leaving only row 2 of kind 6.
         // Both bits are set, and the device count drops by one.
         return catalogue_edit::Delete(c, MakeDefaultDesign(), Catalogue::Insulation, "4", 0);
       },
       Bit(Catalogue::Insulation) | Bit(Catalogue::Thickness), -1,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.InsulationCatalogue.RowCount, 1);
         ASSERT_EQ(c.ThicknessCatalogue.RowCount, 1);
         EXPECT_EQ(c.ThicknessCatalogue.Rows[0][1], "6") << "the other kind's row stays";
       }},
      {"an insulation kind changed with its second thickness's price",
       [](CCatalogues& c, const CVindargast2&) {
         return catalogue_edit::Change(c, Catalogue::Insulation, "4", 0,
                                       {"Kalorynka", "0.035", "kauczuk", "Otulina", "105", "", ""},
                                       {{5, 4, "6.25"}});
       },
       Bit(Catalogue::Insulation) | Bit(Catalogue::Thickness), 0,
       [](const CCatalogues& c) {
         EXPECT_EQ(c.InsulationCatalogue.Rows[0][2], "0.035");
         EXPECT_EQ(c.ThicknessCatalogue.Rows[2][4], "6.25") << "row 3: kind 4, 22 mm, second";
         EXPECT_EQ(c.ThicknessCatalogue.Rows[0][4], "3.50");
       }},
      {"a thickness re-priced: \"022\" finds the row of 22 mm",
       [](CCatalogues& c, const CVindargast2&) {
         // "022" is compared as the whole number 22, so it finds row id 3 (kind 4, 22 mm, 13 mm)
         // at index 2 and re-prices it instead of adding a row.
         return catalogue_edit::PriceThickness(c, {"4", "022", "13", "5.99", "", "", ""});
       },
       Bit(Catalogue::Thickness), 0,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.ThicknessCatalogue.RowCount, 4);
         EXPECT_EQ(c.ThicknessCatalogue.Rows[2][4], "5.99");
       }},
      {"a new thickness row",
       [](CCatalogues& c, const CVindargast2&) {
         // No row has kind 4, 28 mm and 13 mm. The new row is appended with id 5 (the largest id,
         // 4, plus one) and the user's flag "0".
         return catalogue_edit::PriceThickness(c, {"4", "28", "13", "6.01", "", "", ""});
       },
       Bit(Catalogue::Thickness), 0,
       [](const CCatalogues& c) {
         ASSERT_EQ(c.ThicknessCatalogue.RowCount, 5);
         EXPECT_EQ(c.ThicknessCatalogue.Rows[4],
                   (std::vector<std::string>{"5", "4", "28", "13", "6.01", "0"}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const int devices = catalogues_.DeviceCount;
    const Result result = c.act(catalogues_, design_);
    ASSERT_FALSE(result.refusal) << result.refusal->text;
    EXPECT_EQ(result.followed, c.followed);
    EXPECT_EQ(catalogues_.DeviceCount, devices + c.devices);
    c.check(catalogues_);
    // The table is the file: read again, it is the same.
    for (const auto& entry : CCatalogues::Files) {
      if (!std::filesystem::exists(entry.fileName)) continue;
      // The table is re-read from disk with the same column count, so a row written to the file
      // but not to the table, or the reverse, shows up as a difference.
      CCatalogueTable reread((catalogues_.*entry.table).ColumnCount);
      xml::Document scratch;
      LoadCatalogueTable(scratch, reread, entry.fileName);
      EXPECT_EQ(reread.Rows, (catalogues_.*entry.table).Rows) << entry.fileName;
    }
  }
}

// A record that another writer took from the file is not written: the refusal says so, and the
// table is read again, so that a list shows the file as it is.
TEST_F(CatalogueEditTest, ARecordGoneFromTheFileIsRefusedAndTheTableFollowsTheFile) {
  // The file now holds only the vendor's record, while the table Reset loaded still lists id 7 at
  // index 1.
  dir_.Write("Dane/zasobnik.xml", Xml({Record(16, 3, "1", {{2, "Wzorzec"}})}));
  const std::string before = Bytes("Dane/zasobnik.xml");
  // The second pass starts from the table the first pass re-read, which has one row, yet the test
  // expects the same gone-record refusal.
  for (bool change : {true, false}) {
    SCOPED_TRACE(change ? "change" : "delete");
    const Result result =
        change ? catalogue_edit::Change(catalogues_, Catalogue::Tank, "7", 1, GoodTank())
               : catalogue_edit::Delete(catalogues_, design_, Catalogue::Tank, "7", 1);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->text,
              "Wybranej pozycji nie ma już w pliku zasobnik.xml.\nLista została odświeżona.");
    // Nothing is written, but the table is re-read, so the Tank bit is reported and the lists
    // follow the file.
    EXPECT_EQ(result.followed, catalogue_edit::Bit(Catalogue::Tank));
    EXPECT_EQ(catalogues_.TankCatalogue.RowCount, 1);
    EXPECT_EQ(Bytes("Dane/zasobnik.xml"), before);
  }
}

}  // namespace
