/*
 * Tests for the xml::Document wrapper and xml::WriteFileAtomically. Each test builds a Document,
 * loads it from a string or from a file written into a TempDir, walks or edits its Elements, and
 * then saves it as text or to a file and compares the exact bytes. The tests pin down the rules
 * that other code relies on: which nodes count as children, the wording of the Polish error
 * messages, the encoding round trip, the indentation on append and remove, and that a failed load
 * or save leaves the earlier state in place.
 */
#include "xml/xmldoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file_size_limit.h"
#include "temp_dir.h"
#include "xml/atomic_file.h"

namespace {

// Inside the first row, a comment, a processing instruction and whitespace sit between the
// elements, and the last field is empty. The first row therefore holds three elements but more
// nodes, which lets the next test show that only elements are counted as children.
const char kCatalogue[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- katalog -->\n"
    "<katalog>\n"
    "  <row>\n"
    "    <field name=\"id\">1</field>\n"
    "    <?komentarz programu?>\n"
    "    <field name=\"nazwa\">Kraków</field>\n"
    "    <!-- pominięte -->\n"
    "    <field name=\"pusty\"/>\n"
    "  </row>\n"
    "  <row>\n"
    "    <field name=\"id\">2</field>\n"
    "  </row>\n"
    "</katalog>\n";

// Asking for a child by index that is out of range throws, whether the index is too high or
// negative. Asking by name for a child that is not there gives a null element instead. For
// example, root has two rows, so Child(2) throws, and the second row has one field, so its
// Child(1) throws too.
TEST(XmlDocument, ChildrenArePositionalElementsOnly) {
  xml::Document doc;
  doc.LoadText(kCatalogue);
  xml::Element root = doc.DocumentElement();
  EXPECT_EQ(root.Name(), "katalog");
  ASSERT_EQ(root.ChildCount(), 2);
  xml::Element first = root.Child(0);
  ASSERT_EQ(first.ChildCount(), 3);
  EXPECT_EQ(first.Child(0).Text(), "1");
  EXPECT_EQ(first.Child(1).Text(), "Kraków");
  EXPECT_EQ(first.Child(2).Text(), "");
  EXPECT_EQ(first.Child(1).Attribute("name"), "nazwa");
  EXPECT_FALSE(first.Child(1).Attribute("brak").has_value());
  EXPECT_EQ(root.Child(1).Child("field").Text(), "2");
  EXPECT_TRUE(root.Child("nie_ma").IsNull());
  EXPECT_THROW(root.Child(2), xml::Error);
  EXPECT_THROW(root.Child(-1), xml::Error);
  EXPECT_THROW(root.Child(1).Child(1), xml::Error);
}

// Each case is loaded into a document that already holds <stary/>. This lets the check after it
// show that a refused load leaves the earlier document in place, not an empty or half-built one.
TEST(XmlDocument, RefusesDamagedAndHostileInput) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"not closed", "<a><b></a>"},
      {"empty", ""},
      {"no root", "<?xml version=\"1.0\"?>"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"},
      {"entity expansion",
       "<!DOCTYPE a [<!ENTITY x \"xx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>"},
      {"external DTD", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>"},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-nieznane\"?><a/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    xml::Document doc;
    doc.LoadText("<stary/>");
    EXPECT_THROW(doc.LoadText(c.text), xml::Error);
    EXPECT_EQ(doc.DocumentElement().Name(), "stary") << "a failed load keeps the old document";
  }
}

// The parser's faults are told in Polish, with the line where it stopped; the file's name comes
// first when a file was read. A catalogue cut short names the record left open.
TEST(XmlDocument, DamageIsToldInPolishWithItsLine) {
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"cut short", "<katalog>\n <row>\n  <field>1</field>\n </row>\n <row>\n  <field>2",
       "dane kończą się przed zamknięciem znacznika <field> z wiersza 6 (wiersz 6)"},
      {"not closed", "<a><b></a>",
       "dane kończą się przed zamknięciem znacznika <a> z wiersza 1 (wiersz 1)"},
      {"start tag not ended", "<a",
       "znacznik <a> z wiersza 1 nie jest domknięty znakiem „>” (wiersz 1)"},
      {"second root", "<a>\n<b>x</b>\n</a>\n<c/>", "po końcu dokumentu są jeszcze dane (wiersz 4)"},
      {"no tag", "tekst", "dokument jest pusty lub nie zaczyna się od znacznika (wiersz 1)"},
      {"attribute twice", "<a x=\"1\" x=\"2\"/>", "atrybut x występuje dwa razy (wiersz 1)"},
      {"unknown entity", "<a>&nbsp;</a>", "nieznana nazwa po znaku „&”: nbsp (wiersz 1)"},
      {"bare ampersand", "<a>x & y</a>",
       "brak nazwy znacznika, atrybutu lub odwołania po znaku „&” (wiersz 1)"},
      {"not UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xc3\x28</a>",
       "plik zawiera niedozwolony znak lub znaki niezgodne z jego kodowaniem (wiersz 2)"},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-nieznane\"?><a/>",
       "nieznane kodowanie znaków x-nieznane (wiersz 1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      xml::Document doc;
      doc.LoadText(c.text);
      ADD_FAILURE() << "no error";
    } catch (const xml::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.reason);
    }
  }
  TempDir dir;
  const std::string path = dir.File("kolektor.xml");
  { std::ofstream(path) << "<kolektory>\n<row>\n<field name=\"ID\">1</field>"; }
  try {
    xml::Document doc;
    doc.LoadFile(path);
    ADD_FAILURE() << "no error";
  } catch (const xml::Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Plik " + path +
                  " nie jest poprawnym plikiem XML: dane kończą się przed zamknięciem znacznika "
                  "<row> z wiersza 2 (wiersz 3)");
  }
}

// FileName is set to the requested path even though the load failed, as the check after the catch
// shows.
TEST(XmlDocument, MissingFileNamesIt) {
  TempDir dir;
  xml::Document doc;
  try {
    doc.LoadFile(dir.File("brak.xml"));
    FAIL() << "no error";
  } catch (const xml::Error& e) {
    EXPECT_NE(std::string(e.what()).find("brak.xml"), std::string::npos) << e.what();
  }
  EXPECT_EQ(doc.FileName(), dir.File("brak.xml"));
}

// Polish letters in each declared encoding, and the bytes the encoding gives them.
struct EncodingCase {
  const char* encoding;
  std::string letters;  // "źółć" in the encoding's bytes
};

// The letters are written in each encoding's own bytes and must come back as UTF-8 text. After
// SetText and SaveFile, the same bytes must appear again, followed by the escaped & and <. The
// declaration must also survive unchanged. Together these checks show that SetText takes raw text
// and that escaping and conversion happen on save.
TEST(XmlDocument, ReadsAndWritesInTheDeclaredEncoding) {
  const EncodingCase cases[] = {
      {"UTF-8", "\xC5\xBA\xC3\xB3\xC5\x82\xC4\x87"},
      {"ISO-8859-2", "\xBC\xF3\xB3\xE6"},
      {"windows-1250", "\x9F\xF3\xB3\xE6"},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.encoding);
    TempDir dir;
    std::string head = std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>\n";
    std::string path = dir.Write("k.xml", head + "<k>\n  <row>" + c.letters + "</row>\n</k>\n");
    xml::Document doc;
    doc.LoadFile(path);
    EXPECT_EQ(doc.Encoding(), c.encoding);
    EXPECT_EQ(doc.DocumentElement().Child(0).Text(), "źółć") << "UTF-8 inside";
    doc.DocumentElement().Child(0).SetText("źółć & <ę>");
    doc.SaveFile(path);
    std::string saved = ReadFileBytes(path);
    EXPECT_NE(saved.find(c.letters + " &amp; &lt;"), std::string::npos) << saved;
    EXPECT_NE(saved.find(std::string("encoding=\"") + c.encoding + "\""), std::string::npos);
  }
}

// An encoding libxml2 reads but cannot write back readably is refused at saving, and the file on
// disk stays as it was.
TEST(XmlDocument, SaveThatCouldNotBeReadBackIsRefused) {
  // Both SaveText and SaveFile must throw for this document. The bytes on disk are then compared
  // with the original string, so a partial write would fail the test.
  TempDir dir;
  const std::string original = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<k>\n</k>\n";
  std::string path = dir.Write("k.xml", original);
  xml::Document doc;
  doc.LoadFile(path);
  doc.DocumentElement().AppendChild("row").SetText("1");
  EXPECT_THROW(doc.SaveText(), xml::Error);
  EXPECT_THROW(doc.SaveFile(path), xml::Error);
  EXPECT_EQ(ReadFileBytes(path), original);
}

// With no declaration, the encoding reported is UTF-8, and ż is saved as its two UTF-8 bytes.
TEST(XmlDocument, FileWithoutDeclarationIsSavedAsUtf8) {
  xml::Document doc;
  doc.LoadText("<k><row>ż</row></k>");
  EXPECT_EQ(doc.Encoding(), "UTF-8");
  EXPECT_NE(doc.SaveText().find("<row>\xC5\xBC</row>"), std::string::npos);
}

// The loaded row keeps its two spaces. Only appended elements use the three-space indent string,
// applied once per level: the new row gets 3 spaces, its fields get 6, and its closing tag goes
// back to 3.
TEST(XmlDocument, AppendedElementsAreIndentedOncePerLevel) {
  xml::Document doc;
  doc.SetIndentString("   ");
  doc.LoadText("<?xml version=\"1.0\"?>\n<k>\n  <row><field name=\"a\">1</field></row>\n</k>\n");
  xml::Element row = doc.DocumentElement().AppendChild("row");
  xml::Element field = row.AppendChild("field");
  field.SetAttribute("name", "a");
  field.SetText("2");
  row.AppendChild("field").SetText("3");
  EXPECT_EQ(
      doc.SaveText(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<k>\n  <row><field name=\"a\">1</field></row>\n"
      "   <row>\n      <field name=\"a\">2</field>\n      <field>3</field>\n   </row>\n"
      "</k>\n");
}

// With auto-indent off, appending inserts no newlines or spaces, so the whole tree stays on one
// line.
TEST(XmlDocument, AppendWithoutAutoIndentAddsNoWhitespace) {
  xml::Document doc;
  doc.SetAutoIndent(false);
  doc.LoadText("<k/>");
  doc.DocumentElement().AppendChild("row").AppendChild("field");
  EXPECT_EQ(doc.SaveText(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<k><row><field/></row></k>\n");
}

// A removed record takes its indentation along, so the file keeps one record per line.
TEST(XmlDocument, RemovedElementsTakeTheirIndentationAlong) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Removing the first, the middle and the last row is checked separately, since each one sits
  // next to different whitespace. After Remove, the Element handle itself reports null.
  for (int index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    xml::Document doc;
    doc.LoadText(head + "<k>\n  <r>0</r>\n  <r>1</r>\n  <r>2</r>\n</k>\n");
    xml::Element row = doc.DocumentElement().Child(index);
    row.Remove();
    EXPECT_TRUE(row.IsNull());
    std::string expected = head + "<k>\n";
    for (int i = 0; i < 3; ++i)
      if (i != index) expected += "  <r>" + std::to_string(i) + "</r>\n";
    EXPECT_EQ(doc.SaveText(), expected + "</k>\n");
  }
}

// Create returns the new root. The declaration written on save names the encoding passed in, and
// the text is converted to that encoding.
TEST(XmlDocument, CreatedDocumentDeclaresItsEncoding) {
  xml::Document doc;
  xml::Element root = doc.Create("zestaw", "ISO-8859-2");
  root.AppendChild("Nazwa").SetText("Łódź");
  std::string text = doc.SaveText();
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", 0), 0u) << text;
  EXPECT_NE(text.find("\xA3\xF3\x64\xBC"), std::string::npos) << "Łódź in ISO-8859-2";
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  const std::string path = dir.Write("projekt.xml", "stara zawartość");
  {
    // A 4096-byte write made inside this scope must throw. After the scope, the old content must
    // be intact, and the directory must hold only the one original file.
    FileSizeLimit limit(64);
    EXPECT_THROW(xml::WriteFileAtomically(path, std::string(4096, 'x')), xml::Error);
  }
  EXPECT_EQ(ReadFileBytes(path), "stara zawartość");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file stays behind";
}

TEST(AtomicFile, ReplacesWholeAndKeepsTheMode) {
  TempDir dir;
  const std::string path = dir.Write("a.xml", "stare");
  // The mode is set to something other than the default, so the check after the write shows that
  // replacing the file keeps the old mode. The last line checks that a target in a folder that
  // does not exist throws xml::Error.
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  xml::WriteFileAtomically(path, "nowe");
  EXPECT_EQ(ReadFileBytes(path), "nowe");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
  EXPECT_THROW(xml::WriteFileAtomically(dir.File("brak/a.xml"), "x"), xml::Error);
}

}  // namespace
