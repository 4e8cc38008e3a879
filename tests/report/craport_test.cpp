// The PDF page writer, read back with pdfinfo, pdftotext, pdffonts, pdfimages and qpdf: pages,
// header and footer, outline, fonts, the logo and how a save that fails is handled.
#include "report/craport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <filesystem>
#include <string>

#include "file_size_limit.h"
#include "pdf_tools.h"
#include "platform/scripted_dialogs.h"
#include "qt_app.h"
#include "temp_dir.h"

namespace {

// The logo path is built from the VINDARGAST_DATA macro. The tests that use it expect the logo to
// load and to appear once per page.
const std::string kLogo = std::string(VINDARGAST_DATA) + "/Grafika/logowydruk.jpg";

// A document of the given chapter pages, each with a title and one text of every font.
void DrawPages(CRaport& report, const std::vector<std::string>& titles) {
  // These fields are set before the first page, so every page's header and footer carries them.
  // The footer joins the web page, e-mail and phone into the single line checked on each page.
  report.ProjectName = "Dom pod Łodzią";
  report.Designer = "Józef Żółć";
  report.Location = "Gdańsk";
  report.WebPage = "www.example.pl";
  report.Email = "biuro@example.pl";
  report.Phone = "600 100 200";
  // The outline root is created before any page. Each chapter entry then becomes one of its kids,
  // which is why the test expects exactly one top entry.
  report.CreateOutlineRoot("Spis treści");
  for (const std::string& title : titles) {
    // Each title opens its own page, so the page count equals the number of titles. The chapter's
    // outline entry is added after NewPage, so it points at that page.
    report.NewPage();
    report.AddChapterOutline(title);
    report.DrawChapterTitle(title);
    report.DrawSectionHeading(report.LeftMargin, 120, "Ciepła woda");
    report.WriteText(150, 0, "Źródło ciepła: gaz ziemny");
    report.WriteBoxedRow(170, "Pochylenie kolektorów [°]", "45");
  }
}

// SetUp makes sure a Qt application exists before any CRaport is built. TempDir gives each test a
// fresh folder, and later tests rely on that when they count or check its files.
class CRaportTest : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  platform::ScriptedDialogs dialogs;
  TempDir dir;
};

TEST_F(CRaportTest, PagesHeadersFootersOutlineAndFontsReadBack) {
  const std::string file = dir.File("raport.pdf");
  {
    CRaport report(kLogo);
    // This is asserted first, so a missing document fails here rather than as confusing read-back
    // failures further down.
    ASSERT_TRUE(report.HasDocument());
    DrawPages(report, {"Obliczenia cieplne", "Zwrot z inwestycji i efekt ekologiczny", "Wykresy"});
    report.SaveToFile(file);
  }
  // valid is true only when pdfinfo exits with code 0.
  const PdfInfo info = ReadPdfInfo(file);
  ASSERT_TRUE(info.valid);
  EXPECT_EQ(info.pages, 3);
  EXPECT_NEAR(info.width, 595.276, 0.001);
  EXPECT_NEAR(info.height, 841.89, 0.001);

  const char* titles[3] = {"Obliczenia cieplne", "Zwrot z inwestycji i efekt ekologiczny",
                           "Wykresy"};
  // Header, footer, chapter title, body texts and page number are checked on every page. The
  // streamed page number says which page failed.
  for (int page = 1; page <= 3; ++page) {
    const QString text = PageText(file, page);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Nazwa projektu: Dom pod Łodzią"))) << page;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Projektant/instalator: Józef Żółć"))) << page;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Lokalizacja instalacji: Gdańsk"))) << page;
    EXPECT_TRUE(text.contains("www.example.pl, biuro@example.pl 600 100 200")) << page;
    EXPECT_TRUE(text.contains(QString::fromUtf8(titles[page - 1]))) << page;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Źródło ciepła: gaz ziemny"))) << page;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Pochylenie kolektorów [°]"))) << page;
    EXPECT_TRUE(text.contains("Strona " + QString::number(page))) << page;
    EXPECT_TRUE(text.contains("Data wydruku: ")) << page;
    EXPECT_TRUE(text.contains(CRaport::kBrandText)) << page;
  }

  // There is one root with three kids in drawing order, and kid i points at page i+1.
  const std::vector<OutlineEntry> outline = Outlines(file);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].title, QString::fromUtf8("Spis treści"));
  ASSERT_EQ(outline[0].kids.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(outline[0].kids[i].title, QString::fromUtf8(titles[i])) << i;
    EXPECT_EQ(outline[0].kids[i].page, i + 1) << i;
  }
  // PageMode follows the trailer's /Root to the catalogue and reads its /PageMode value.
  EXPECT_EQ(PageMode(file), "/UseOutlines");

  // The set must match exactly, so any extra font used anywhere in the document fails the test.
  const std::set<QString> fonts = FontNames(file);
  EXPECT_EQ(fonts, (std::set<QString>{"Times-Roman", "Helvetica", "Helvetica-Bold",
                                      "Helvetica-BoldOblique"}));
  // One logo object, placed on every page.
  const std::vector<int> images = ImageObjects(file);
  // pdfimages lists one row per placement. Three rows with the same object number mean a single
  // image object drawn on all three pages.
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0], images[1]);
  EXPECT_EQ(images[1], images[2]);
}

TEST_F(CRaportTest, LogoThatCannotBeReadLeavesThePagesWithoutIt) {
  struct Case {
    const char* name;
    std::string logo;
  };
  // dir.Write returns the path of the file it wrote. The second case puts non-JPEG bytes under the
  // logo's own name.
  const Case cases[] = {
      {"missing", dir.File("Grafika/brak.jpg")},
      {"not a JPEG", dir.Write("Grafika/logowydruk.jpg", "to nie jest obraz")},
      {"a folder", dir.path().string()},
  };
  for (const Case& c : cases) {
    const std::string file = dir.File(std::string("raport-") + c.name + ".pdf");
    {
      CRaport report(c.logo);
      DrawPages(report, {"Wykresy", "Obliczenia cieplne"});
      // For every unreadable logo, the save must not throw and must still give valid pages, page
      // numbers and an outline with no image.
      EXPECT_NO_THROW(report.SaveToFile(file)) << c.name;
    }
    const PdfInfo info = ReadPdfInfo(file);
    EXPECT_TRUE(info.valid) << c.name;
    EXPECT_EQ(info.pages, 2) << c.name;
    EXPECT_TRUE(PageText(file, 2).contains("Strona 2")) << c.name;
    EXPECT_TRUE(ImageObjects(file).empty()) << c.name;
    EXPECT_EQ(Outlines(file).at(0).kids.size(), 2u) << c.name;
  }
}

TEST_F(CRaportTest, HeaderCellsAreLaidOutCentredAndWrapped) {
  const std::string file = dir.File("naglowki.pdf");
  {
    CRaport report(kLogo);
    DrawPages(report, {"Obliczenia cieplne"});
    const std::string texts[3] = {"Miesiąc", "Energia na CWU       [kWh]",
                                  "Sprawność kolektorów  [%]"};
    // Two of the texts contain runs of spaces before their units. The words are checked one by one
    // because wrapping inside a cell may put them on different lines.
    report.DrawHeaderCells(3, 576, texts);
    report.SaveToFile(file);
  }
  ASSERT_TRUE(ReadPdfInfo(file).valid);
  const QString text = PageText(file, 1);
  for (const char* word : {"Miesiąc", "Energia", "[kWh]", "Sprawność", "kolektorów"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

// Boxes of two printed texts meet (a hair of overlap counts for nothing).
bool Overlap(const CRaport::PlacedText& a, const CRaport::PlacedText& b) {
  // A shared strip thinner than 0.01 on either axis is ignored, so boxes that touch edge to edge
  // count as clear.
  const float hair = 0.01f;
  // Texts on different pages never overlap. On the same page, both axes must cross by more than
  // the hair.
  return a.page == b.page && a.left < b.right - hair && b.left < a.right - hair &&
         a.bottom < b.top - hair && b.bottom < a.top - hair;
}

// Every text the writer placed stays inside its place and clear of every other one; each that
// had to shrink is no smaller than the least size.
void ExpectEveryTextInItsPlace(const CRaport& report) {
  // Placed() is the writer's own record of where each text went, checked here before any save.
  const std::vector<CRaport::PlacedText>& placed = report.Placed();
  const float hair = 0.01f;
  for (size_t i = 0; i < placed.size(); ++i) {
    const CRaport::PlacedText& t = placed[i];
    SCOPED_TRACE("page " + std::to_string(t.page) + " \"" + t.text + "\"");
    EXPECT_GE(t.left, t.placeLeft - hair);
    EXPECT_LE(t.right, t.placeRight + hair);
    EXPECT_GE(t.bottom, t.placeBottom - hair);
    EXPECT_LE(t.top, t.placeTop + hair);
    EXPECT_GE(t.size, CRaport::kLeastFontSize);
    // Each text is compared only with the ones after it, so every pair is checked once: 4 texts
    // give 6 comparisons.
    for (size_t k = i + 1; k < placed.size(); ++k)
      EXPECT_FALSE(Overlap(t, placed[k])) << "\"" << placed[k].text << "\"";
  }
}

// Long values stay in their places: shifted where the line has room, shrunk, wrapped, cut.
TEST_F(CRaportTest, LongTextsStayInsideTheirPlaces) {
  const std::string url = "https://www.jastrzebiec-hydraulika.example";
  const std::string longText =
      "Bardzo długi opis, który nie mieści się w żadnej komórce tabeli raportu, nawet gdy litery "
      "są najmniejsze, jakie da się jeszcze przeczytać na wydruku, więc jego koniec zostaje "
      "obcięty i zastąpiony wielokropkiem";
  const std::string file = dir.File("dlugie.pdf");
  CRaport report(kLogo);
  report.ProjectName = longText;
  report.Location = longText;
  report.WebPage = "www.jastrzebiec-hydraulika.example";
  report.Email = "biuro@jastrzebiec-hydraulika.example";
  report.Phone = "+48 600 100 200 wew. 1234";
  report.CreateOutlineRoot("Spis treści");
  report.NewPage();
  report.DrawSectionHeading(report.LeftMargin, 120, "Kolektor - " + longText);
  // ColumnWidth applies to the calls made after it: 190 for the boxed rows here, then 50 for the
  // grid and cells further down.
  report.ColumnWidth = 190;
  report.WriteBoxedRow(130, "Strona producenta", url);
  report.WriteBoxedRow(144, "Nazwa Producenta", longText);
  report.WriteBoxedRow(158, "Cena netto", "9 999 999.99 zł");
  const std::string roofs =
      "dachówka ceramiczna, blachodachówka, papa na deskowaniu, gont bitumiczny i łupek naturalny";
  report.WriteBoxedRow(172, "Typ pokrycia dachu", roofs);
  // The three triples start at 185, 295 and 405, each 110 wide. Each one begins exactly where the
  // previous one ends (185+110=295), so they touch without overlapping.
  report.WriteCostTriple(200, 185, 110, "netto", "9999999.99", "zł");
  report.WriteCostTriple(200, 295, 110, "brutto", "9999999.99", "zł");
  report.WriteCostTriple(200, 405, 110, "vat", "9999999.99", "zł");
  report.WriteParameterRow(220, "Zawór odcinający", "2147483647", "9 999 999.99 zł");
  report.WriteParameterRow(235, "Przewody rurowe [m]", "20.1000003814697", "10.00 zł");
  report.WriteEmissionRow(250, "CO2", "1234567.8912345", "kg/rok");
  // Each pair is an offset within the row and the text printed there.
  report.WriteTextRow(270, {{0, "Zastępowane paliwo: "}, {160, longText}});
  report.WriteTextRow(285, {{0, "Sprawność [%]: "},
                            {70, "123456789.123"},
                            {160, "Koszt zakupu"},
                            {230, "9999999.99"},
                            {270, "zł/kWh"}});
  report.ColumnWidth = 50;
  // The third argument is PageHeight minus 300, converted to int.
  report.DrawGrid(3, 2, static_cast<int>(report.PageHeight - 300));
  // One large value and one tiny negative value, so the number column must fit both.
  const float numbers[2] = {123456.0f, -1.234567e-7f};
  report.WriteNumberColumn(310, 50, 2, numbers);
  report.WriteCell(310, 100, "Październikowy");
  report.WriteCell(324, 100, url);
  ExpectEveryTextInItsPlace(report);

  // The address is printed whole, a size smaller; the long text is cut.
  const auto printed = [&report](const std::string& start) {
    // rfind(start, 0) == 0 is a prefix test, and the first matching text is returned.
    for (const CRaport::PlacedText& t : report.Placed())
      if (t.text.rfind(start, 0) == 0) return t;
    // When nothing matches, the failure is recorded and an empty PlacedText is returned, so the
    // remaining checks still run.
    ADD_FAILURE() << start;
    return CRaport::PlacedText{};
  };
  EXPECT_EQ(printed("https://www.jastrzebiec").text, url);
  EXPECT_LT(printed("https://www.jastrzebiec").size, 10);
  // The ellipsis takes three bytes in UTF-8, so the cut text must end with exactly those three
  // bytes.
  EXPECT_EQ(printed("Bardzo").text.substr(printed("Bardzo").text.size() - 3), "…");
  // A text two lines of the least size hold is wrapped whole inside its row.
  const CRaport::PlacedText wrapped = printed("dachówka");
  EXPECT_EQ(wrapped.text, roofs);
  // A height above 1.5 times the font size means the text spans more than one line.
  EXPECT_GT(wrapped.top - wrapped.bottom, 1.5 * wrapped.size);
  // The amount keeps its size: its unit moves right.
  const CRaport::PlacedText amount = printed("9999999.99");
  EXPECT_EQ(amount.size, 10);
  report.SaveToFile(file);
  // After the save, pdftotext's own word boxes are checked for overlap, independently of the
  // writer's record.
  EXPECT_EQ(OverlappingWords(file, 1), std::vector<std::string>{});
  const QString text = PageText(file, 1);
  EXPECT_TRUE(text.contains("9999999.99 zł")) << text.toStdString();
}

TEST_F(CRaportTest, AFailedSaveIsReportedAndKeepsTheEarlierReport) {
  const std::string blocker = dir.Write("plik", "zwykły plik");
  const std::string earlier = dir.Write("raport.pdf", "poprzedni raport");
  struct Case {
    const char* name;
    std::string target;
    bool fullDisk;
  };
  const Case cases[] = {
      {"folder that is a file", blocker + "/raport.pdf", false},
      {"missing folder", dir.File("brak/raport.pdf"), false},
      {"full disk", earlier, true},
  };
  for (const Case& c : cases) {
    CRaport report(kLogo);
    DrawPages(report, {"Wykresy"});
    try {
      // The limit lives inside the try block, so it is released before the catch runs. That way
      // the read of the earlier report is not limited.
      std::unique_ptr<FileSizeLimit> limit;
      if (c.fullDisk) limit = std::make_unique<FileSizeLimit>(100);
      report.SaveToFile(c.target);
      // Reaching this line means the save returned normally, which this test treats as a failure.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ReportSaveError& error) {
      EXPECT_NE(std::string(error.what()).find("Nie można zapisać pliku"), std::string::npos)
          << c.name << ": " << error.what();
    }
    // The earlier report must be intact in every case, including the full-disk case, which targets
    // that very file.
    EXPECT_EQ(ReadFileBytes(earlier), "poprzedni raport") << c.name;
  }
  // No temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  // Only the two files written above may remain. No temporary file or created folder is allowed.
  EXPECT_EQ(files, 2);
}

TEST_F(CRaportTest, ADocumentTheLibraryRefusesIsReportedAndWritesNothing) {
  // A text longer than the library takes for one string leaves the document unwritable.
  CRaport report(kLogo);
  DrawPages(report, {"Wykresy"});
  // A text printed as it is, not fitted into a place.
  report.DrawChapterTitle(std::string(70000, 'x'));
  const std::string file = dir.File("raport.pdf");
  try {
    report.SaveToFile(file);
    ADD_FAILURE() << "no error";
  } catch (const ReportSaveError& error) {
    EXPECT_STREQ(error.what(), "Nie można było wygenerować raportu !!!");
  }
  // The folder must still be empty: neither the target file nor any temporary file was created.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Cp1250Text, PolishLettersMapAndOthersBecomeQuestionMarks) {
  EXPECT_EQ(ToCp1250("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ °"),
            "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB0");
  // A character outside the code page becomes a single '?'.
  EXPECT_EQ(ToCp1250("a中b"), "a?b");
  // The byte 0xFF is not valid UTF-8 and also becomes a single '?'.
  EXPECT_EQ(ToCp1250(std::string("x\xFFy")), "x?y");
}

}  // namespace

TEST(PrintDateTextTest, SystemShortFormatAndPolishWithoutASystemLocale) {
  struct Case {
    QLocale system;
    const char* expected;
  };
  const QDate date(2026, 12, 11);
  // The C locale gives the same day.month.four-digit-year text as Polish. German and US English
  // use their own short formats with two-digit years.
  const Case cases[] = {
      {QLocale::c(), "Data wydruku: 11.12.2026"},
      {QLocale(QLocale::Polish, QLocale::Poland), "Data wydruku: 11.12.2026"},
      {QLocale(QLocale::German, QLocale::Germany), "Data wydruku: 11.12.26"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "Data wydruku: 12/11/26"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintDateText(c.system, date), c.expected) << c.system.name().toStdString();
  }
}
