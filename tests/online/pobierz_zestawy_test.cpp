// The set download window against a loopback HTTP server standing in for the vendor's.
#include "online/pobierz_zestawy.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/set_file.h"
#include "engine/vindargast2.h"
#include "http_server.h"
#include "online/web_download.h"
#include "platform/scripted_dialogs.h"
#include "qt_app.h"
#include "temp_dir.h"
#include "transfer_limits.h"

namespace {

// A set as the builder writes it, one tank or two.
QByteArray GoodSet(const char* fixture = "one_tank_set.xml") {
  return QByteArray::fromStdString(
      ReadFileBytes(std::string(VINDARGAST_FIXTURES) + "/sets/" + fixture));
}

QByteArray Replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
  EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
  return bytes.replace(from, to);
}

// The set's bytes up to the element named, and the end of the root: a set without that device.
QByteArray Without(const QByteArray& bytes, const QByteArray& element) {
  const qsizetype from = bytes.indexOf("\t<" + element + ">");
  const QByteArray end = "</" + element + ">\r\n";
  const qsizetype to = bytes.indexOf(end, from);
  EXPECT_TRUE(from >= 0 && to > from) << element.toStdString();
  return bytes.left(from) + bytes.mid(to + end.size());
}

// The warning for a list that names something else than a set file on the line given.
QString BadList(const QString& line) {
  return QString::fromUtf8("Lista zestawów na serwerze zawiera błędną nazwę pliku: ") + line +
         QString::fromUtf8(
             " nie jest nazwą pliku zestawu.\nLista zestawów nie została zmieniona. Skontaktuj "
             "się z producentem programu!");
}

// The files of a folder, hidden ones too, sorted.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

class SetDownloadTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    previous_ = std::filesystem::current_path();
    std::filesystem::create_directories(dir_.path() / "Zestawy");
    std::filesystem::current_path(dir_.path());
    qputenv("VINDARGAST_SERVER", server_.Address().toUtf8());
  }
  void TearDown() override {
    qunsetenv("VINDARGAST_SERVER");
    std::filesystem::current_path(previous_);
  }

  void ClickLine(int row) {
    QListWidget* list = window_.ui().ListaZestawow;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  std::string SetFile(const std::string& name) const { return dir_.File("Zestawy/" + name); }

  TempDir dir_;
  TestHttpServer server_;
  platform::ScriptedDialogs dialogs_;
  TWinPobierzZestawy window_;

 private:
  std::filesystem::path previous_;
};

TEST_F(SetDownloadTest, ListsTheSetsAndDownloadsTheSetClicked) {
  const QByteArray list = "zestaw1.xml\r\nM\xc3\xb3j zestaw #1.xml\nDUZY.XML";
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  const QByteArray set = GoodSet();
  server_.Route("/Dane_Zestawy/M%C3%B3j%20zestaw%20%231.xml", set);
  dir_.Write("Zestawy/Mój zestaw #1.xml", "stary zestaw");

  window_.show();
  EXPECT_FALSE(window_.ui().BitBtn2->isEnabled());
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow),
            (QStringList{"zestaw1.xml", QString::fromUtf8("Mój zestaw #1.xml"), "DUZY.XML"}));
  EXPECT_TRUE(window_.ui().BitBtn2->isEnabled());
  // The list file is kept as the server sent it.
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("lista_zestawow.txt"))), list);

  ClickLine(1);
  EXPECT_EQ(window_.SelectedSetName, "Mój zestaw #1.xml");
  dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
  window_.ui().BitBtn2->click();
  // The set that was there is replaced byte for byte.
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("Mój zestaw #1.xml"))), set);
  EXPECT_EQ(server_.RequestedPaths().back(), "/Dane_Zestawy/M%C3%B3j%20zestaw%20%231.xml");
}

// A list in code page 1250, as the program's own texts have always been written: its names are
// shown and the sets saved as the letters they are, and the server is asked for each set by the
// bytes its list holds.
TEST_F(SetDownloadTest, AListInCodePage1250IsReadAsItsLetters) {
  const QByteArray list = "dobry.xml\r\nZestaw \xAF\xD3\xA3\xC6.xml\r\n";
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  const QByteArray sets[] = {GoodSet(), GoodSet("two_tank_set.xml")};
  const char* const paths[] = {"/Dane_Zestawy/dobry.xml",
                               "/Dane_Zestawy/Zestaw%20%AF%D3%A3%C6.xml"};
  const char* const names[] = {"dobry.xml", "Zestaw ŻÓŁĆ.xml"};
  for (int row : {0, 1}) server_.Route(paths[row], sets[row]);

  window_.show();
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow),
            (QStringList{names[0], QString::fromUtf8(names[1])}));
  EXPECT_TRUE(window_.ui().BitBtn2->isEnabled());
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("lista_zestawow.txt"))), list);
  for (int row : {1, 0}) {
    SCOPED_TRACE(names[row]);
    ClickLine(row);
    EXPECT_EQ(window_.SelectedSetName, names[row]);
    dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
    window_.ui().BitBtn2->click();
    EXPECT_EQ(server_.RequestedPaths().back(), paths[row]);
    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile(names[row]))), sets[row]);
  }
}

// A list and a set sent in chunks, or with no length before a closed connection, are taken whole
// when their end arrived; a list that ended early is held to its lines.
TEST_F(SetDownloadTest, ListsAndSetsWithoutALengthAreTakenWhenTheirEndArrived) {
  TestHttpServer::Response list;
  list.body = "a.xml\r\nb.xml\r\n";
  list.delivery = TestHttpServer::Delivery::Chunked;
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  TestHttpServer::Response set;
  set.body = GoodSet();
  set.delivery = TestHttpServer::Delivery::Chunked;
  server_.Route("/Dane_Zestawy/a.xml", set);
  set.delivery = TestHttpServer::Delivery::Whole;
  set.contentLength = -1;
  server_.Route("/Dane_Zestawy/b.xml", set);
  window_.show();
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow), (QStringList{"a.xml", "b.xml"}));
  for (int row : {0, 1}) {
    ClickLine(row);
    dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
    window_.ui().BitBtn2->click();
    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile(row == 0 ? "a.xml" : "b.xml"))),
              GoodSet());
  }

  list.body = "c.xml\r\nd.xml\r\ne.xml\r\n";
  list.delivery = TestHttpServer::Delivery::CutShort;
  list.contentLength = -1;
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  dialogs_.ExpectBox("Informacja", BadList(QString::fromUtf8("wiersz 2 („d.x”)")),
                     platform::Icon::Warning);
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow), (QStringList{"a.xml", "b.xml"}));
  EXPECT_EQ(ReadFileBytes(SetFile("lista_zestawow.txt")), "a.xml\r\nb.xml\r\n");
}

// A list with a line that names no set file is refused whole: the local list file, the window's
// list and its button stay as they were, and the line is named as the list's fault, not as a
// failed download.
TEST_F(SetDownloadTest, AListWithALineThatIsNoSetFileNameIsRefused) {
  const struct {
    const char* what;
    QByteArray list;
    QString reason;
  } cases[] = {
      {"an error page sent with status 200",
       "<!DOCTYPE html>\n<html><body>Nie ma takiej strony</body></html>\n",
       QString::fromUtf8("wiersz 1 („<!DOCTYPE html>”)")},
      {"a path out of the folder", "a.xml\n../poza.xml\n",
       QString::fromUtf8("wiersz 2 („../poza.xml”)")},
      {"a path into a folder", "Zestawy/w.xml\n", QString::fromUtf8("wiersz 1 („Zestawy/w.xml”)")},
      {"a Windows path", "a\\b.xml\n", QString::fromUtf8("wiersz 1 („a\\b.xml”)")},
      {"an absolute path", "/etc/passwd\n", QString::fromUtf8("wiersz 1 („/etc/passwd”)")},
      {"two dots inside", "a..b.xml\n", QString::fromUtf8("wiersz 1 („a..b.xml”)")},
      {"no .xml", "a.xml\nlista.txt\n", QString::fromUtf8("wiersz 2 („lista.txt”)")},
      {"only the extension", ".xml\n", QString::fromUtf8("wiersz 1 („.xml”)")},
      {"a control character", "ste\x01rujacy.xml\n",
       QString::fromUtf8("wiersz 1 („ste?rujacy.xml”)")},
      {"a byte code page 1250 leaves undefined", "zestaw\xb3\x81.xml\n",
       QString::fromUtf8("wiersz 1 („zestawł?.xml”)")},
      {"a name too long for a file", QByteArray(252, 'a') + ".xml\n",
       QString::fromUtf8("wiersz 1 („") + QString(60, 'a') + QString::fromUtf8("…”)")},
  };
  const QByteArray local = "a.xml\nb.xml\n";
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", local);
  window_.show();
  window_.ui().BitBtn1->click();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Route("/Dane_Zestawy/lista_zestawow.txt", c.list);
    dialogs_.ExpectBox("Informacja", BadList(c.reason), platform::Icon::Warning);
    window_.ui().BitBtn1->click();
    EXPECT_EQ(Lines(window_.ui().ListaZestawow), (QStringList{"a.xml", "b.xml"}));
    EXPECT_TRUE(window_.ui().BitBtn2->isEnabled());
    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("lista_zestawow.txt"))), local);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "poza.xml"));
}

// Empty lines, wherever they stand, name no set and are skipped, and the blanks around a name
// are none of its letters: the set is asked for and saved by the name alone.
TEST_F(SetDownloadTest, EmptyLinesAndBlanksAroundANameAreNotPartOfTheList) {
  const struct {
    const char* what;
    QByteArray list;
    QStringList names;
  } cases[] = {
      {"an empty last line", "a.xml\r\nb.xml\r\n\r\n", {"a.xml", "b.xml"}},
      {"empty lines first and between", "\n\na.xml\n\n\nb.xml", {"a.xml", "b.xml"}},
      {"a line of blanks", "a.xml\r\n \t \r\nb.xml\r\n", {"a.xml", "b.xml"}},
      {"a space after a name",
       "dwa_zasobniki.xml \r\njeden.xml\r\n",
       {"dwa_zasobniki.xml", "jeden.xml"}},
      {"blanks before and after",
       "  dwa_zasobniki.xml\t\n\tjeden.xml  \n",
       {"dwa_zasobniki.xml", "jeden.xml"}},
      {"spaces inside a name stay",
       " Mój zestaw 2.xml \n",
       {QString::fromUtf8("Mój zestaw 2.xml")}},
      {"code page 1250 with a space after",
       "Zestaw \xAF\xF3\xB3ty.xml \r\n",
       {QString::fromUtf8("Zestaw Żółty.xml")}},
      {"a UTF-8 byte order mark",
       "\xEF\xBB\xBF"
       "a.xml\r\nb.xml\r\n",
       {"a.xml", "b.xml"}},
  };
  window_.show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Route("/Dane_Zestawy/lista_zestawow.txt", c.list);
    window_.ui().BitBtn1->click();
    EXPECT_EQ(Lines(window_.ui().ListaZestawow), c.names);
    EXPECT_TRUE(window_.ui().BitBtn2->isEnabled());
  }

  // The set of a name with a space after it is asked for and saved without the space.
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "dwa_zasobniki.xml \r\n\r\n");
  server_.Route("/Dane_Zestawy/dwa_zasobniki.xml", GoodSet("two_tank_set.xml"));
  window_.ui().BitBtn1->click();
  ClickLine(0);
  EXPECT_EQ(window_.SelectedSetName, "dwa_zasobniki.xml");
  dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(server_.RequestedPaths().back(), "/Dane_Zestawy/dwa_zasobniki.xml");
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("dwa_zasobniki.xml"))),
            GoodSet("two_tank_set.xml"));

  // A list of empty lines names no set.
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "\r\n  \r\n\r\n");
  window_.close();
  window_.show();
  window_.ui().BitBtn1->click();
  EXPECT_EQ(window_.ui().ListaZestawow->count(), 0);
  EXPECT_FALSE(window_.ui().BitBtn2->isEnabled());
}

// A list or a set file far larger than such a file can be is refused as it arrives, whether its
// length was announced or not: the files on disk stay as they were and nothing of the download
// stays beside them. A file of the largest size taken is taken.
TEST_F(SetDownloadTest, AListOrASetLargerThanSuchAFileIsRefusedAsItArrives) {
  const int previousTimeout = online::TransferTimeoutMs;
  online::TransferTimeoutMs = 20000;
  const QByteArray set = GoodSet();
  // A set padded at its end, with comments, to the size given: still a set the opener reads.
  const auto setOfSize = [&set](qint64 size) {
    const QByteArray comment = "<!--" + QByteArray(92, 'x') + "-->\n";
    QByteArray padded = set + comment.repeated((size - set.size()) / comment.size());
    return padded + QByteArray(size - padded.size(), '\n');
  };
  dir_.Write("Zestawy/a.xml", "stary zestaw");
  const QString kept =
      QString::fromUtf8("\nZestaw zapisany wcześniej na dysku pozostał bez zmian.");
  using Delivery = TestHttpServer::Delivery;
  const struct {
    const char* what;
    Delivery delivery;
  } deliveries[] = {
      // Its length announced, half of the body, then nothing: only a refusal as it arrives ends
      // the transfer before the server is given up.
      {"length announced, the body stalls", Delivery::Stall},
      {"no length, chunks", Delivery::Chunked},
  };

  window_.show();
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "a.xml\n");
  window_.ui().BitBtn1->click();
  ClickLine(0);
  for (const auto& d : deliveries) {
    SCOPED_TRACE(d.what);
    TestHttpServer::Response list;
    list.body = QByteArray("a.xml\n").repeated(3 * 1024 * 1024 / 6 + 1);
    list.delivery = d.delivery;
    server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
    dialogs_.ExpectPlain(
        QString::fromUtf8("Nie udało się pobrać pliku lista_zestawow.txt: plik "
                          "jest większy niż dopuszczalne 1 MB."));
    window_.ui().BitBtn1->click();
    EXPECT_EQ(ReadFileBytes(SetFile("lista_zestawow.txt")), "a.xml\n");
    EXPECT_EQ(Lines(window_.ui().ListaZestawow), QStringList{"a.xml"});
    EXPECT_EQ(Entries(dir_.path() / "Zestawy"),
              (std::vector<std::string>{"a.xml", "lista_zestawow.txt"}));

    TestHttpServer::Response large;
    large.body = setOfSize(25 * 1024 * 1024);
    large.delivery = d.delivery;
    server_.Route("/Dane_Zestawy/a.xml", large);
    dialogs_.ExpectBox("Informacja",
                       QString::fromUtf8("Nie udało się pobrać zestawu a.xml: plik jest większy "
                                         "niż dopuszczalne 10 MB.") +
                           kept,
                       platform::Icon::Warning);
    window_.ui().BitBtn2->click();
    EXPECT_EQ(ReadFileBytes(SetFile("a.xml")), "stary zestaw");
    EXPECT_EQ(Entries(dir_.path() / "Zestawy"),
              (std::vector<std::string>{"a.xml", "lista_zestawow.txt"}));
  }

  // At the limits, one byte above and the largest taken.
  QByteArray list = "b.xml\na.xml\n" + QByteArray(1024 * 1024 - 12, ' ');
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow), (QStringList{"b.xml", "a.xml"}));
  ClickLine(1);
  list += ' ';
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", list);
  dialogs_.ExpectPlain(
      QString::fromUtf8("Nie udało się pobrać pliku lista_zestawow.txt: plik "
                        "jest większy niż dopuszczalne 1 MB."));
  window_.ui().BitBtn1->click();

  server_.Route("/Dane_Zestawy/a.xml", setOfSize(10 * 1024 * 1024 + 1));
  dialogs_.ExpectBox("Informacja",
                     QString::fromUtf8("Nie udało się pobrać zestawu a.xml: plik jest większy niż "
                                       "dopuszczalne 10 MB.") +
                         kept,
                     platform::Icon::Warning);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(ReadFileBytes(SetFile("a.xml")), "stary zestaw");
  server_.Route("/Dane_Zestawy/a.xml", setOfSize(10 * 1024 * 1024));
  dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("a.xml"))),
            setOfSize(10 * 1024 * 1024));
  online::TransferTimeoutMs = previousTimeout;
}

// A list or a set sent so slowly that the transfer goes nowhere is given up with the reason: the
// files on disk stay as they were and nothing of the download stays beside them. The bound is
// shortened to a kilobyte in a second.
TEST_F(SetDownloadTest, AListOrASetFromAServerThatGoesNowhereIsGivenUp) {
  const SlowTransferBound bound(1000, 1024);
  const QString tooSlow =
      QString::fromUtf8("serwer wysyła dane zbyt wolno (mniej niż 1 kB w ciągu 1 s)");
  dir_.Write("Zestawy/a.xml", "stary zestaw");
  window_.show();
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "a.xml\n");
  window_.ui().BitBtn1->click();
  ClickLine(0);
  const auto trickled = [](const QByteArray& body) {
    TestHttpServer::Response response;
    response.body = body;
    response.delivery = TestHttpServer::Delivery::Slowly;
    response.pieceBytes = 1;
    return response;
  };

  server_.Route("/Dane_Zestawy/lista_zestawow.txt",
                trickled("b.xml\na.xml\n" + QByteArray(3000, '\n')));
  dialogs_.ExpectPlain(QString::fromUtf8("Nie udało się pobrać pliku lista_zestawow.txt: ") +
                       tooSlow + ".");
  window_.ui().BitBtn1->click();
  EXPECT_EQ(ReadFileBytes(SetFile("lista_zestawow.txt")), "a.xml\n");
  EXPECT_EQ(Lines(window_.ui().ListaZestawow), QStringList{"a.xml"});

  server_.Route("/Dane_Zestawy/a.xml", trickled(GoodSet()));
  dialogs_.ExpectBox("Informacja",
                     QString::fromUtf8("Nie udało się pobrać zestawu a.xml: ") + tooSlow +
                         QString::fromUtf8(".\nZestaw zapisany wcześniej na dysku pozostał bez "
                                           "zmian."),
                     platform::Icon::Warning);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(ReadFileBytes(SetFile("a.xml")), "stary zestaw");
  EXPECT_EQ(Entries(dir_.path() / "Zestawy"),
            (std::vector<std::string>{"a.xml", "lista_zestawow.txt"}));
}

TEST_F(SetDownloadTest, AnEmptyOrFailedListLeavesTheDownloadAsItWas) {
  // An empty list is the server saying it has no sets now: taken, with nothing to download.
  dir_.Write("Zestawy/lista_zestawow.txt", "stary.xml\n");
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "");
  window_.show();
  window_.ui().BitBtn1->click();
  EXPECT_EQ(window_.ui().ListaZestawow->count(), 0);
  EXPECT_FALSE(window_.ui().BitBtn2->isEnabled());
  EXPECT_EQ(ReadFileBytes(SetFile("lista_zestawow.txt")), "");

  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "a.xml\nb.xml\n");
  window_.ui().BitBtn1->click();
  ASSERT_EQ(window_.ui().ListaZestawow->count(), 2);

  // A list cut off on the way: the list, the button and the local list file stay as they were.
  TestHttpServer::Response cut;
  cut.body = "c.xml\nd.xml\ne.xml\n";
  cut.delivery = TestHttpServer::Delivery::CutShort;
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", cut);
  dialogs_.ExpectPlain("Nie udało się pobrać pliku lista_zestawow.txt: otrzymano 9 z 18 bajtów.");
  window_.ui().BitBtn1->click();
  EXPECT_EQ(Lines(window_.ui().ListaZestawow), (QStringList{"a.xml", "b.xml"}));
  EXPECT_TRUE(window_.ui().BitBtn2->isEnabled());
  EXPECT_EQ(ReadFileBytes(SetFile("lista_zestawow.txt")), "a.xml\nb.xml\n");
}

TEST_F(SetDownloadTest, TheSetClickedBeforeIsRememberedAcrossShowings) {
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "a.xml\nb.xml\n");
  server_.Route("/Dane_Zestawy/b.xml", GoodSet("two_tank_set.xml"));
  window_.show();
  window_.ui().BitBtn1->click();
  ClickLine(1);
  window_.ui().BitBtn3->click();  // "Zamknij"
  EXPECT_EQ(window_.ui().ListaZestawow->count(), 0);

  window_.show();
  EXPECT_FALSE(window_.ui().BitBtn2->isEnabled());
  window_.ui().BitBtn1->click();
  dialogs_.ExpectBox("Informacja", "Zestaw został pobrany", platform::Icon::None);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile("b.xml"))),
            GoodSet("two_tank_set.xml"));
}

TEST_F(SetDownloadTest, AFailedSetDownloadChangesNothing) {
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", "a.xml\nb.xml\n");
  TestHttpServer::Response cut;
  cut.body = "<zestaw>nowy</zestaw>";
  cut.delivery = TestHttpServer::Delivery::CutShort;
  server_.Route("/Dane_Zestawy/a.xml", cut);
  dir_.Write("Zestawy/a.xml", "stary zestaw");
  window_.show();
  window_.ui().BitBtn1->click();

  // Cut off, then missing on the server.
  ClickLine(0);
  dialogs_.ExpectBox("Informacja",
                     QString::fromUtf8("Nie udało się pobrać zestawu a.xml: otrzymano 10 z 21 "
                                       "bajtów.\nZestaw zapisany wcześniej na dysku pozostał bez "
                                       "zmian."),
                     platform::Icon::Warning);
  window_.ui().BitBtn2->click();
  ClickLine(1);
  dialogs_.ExpectBox(
      "Informacja",
      QString::fromUtf8("Nie udało się pobrać zestawu b.xml: serwer odpowiedział kodem 404."),
      platform::Icon::Warning);
  window_.ui().BitBtn2->click();
  EXPECT_EQ(ReadFileBytes(SetFile("a.xml")), "stary zestaw");
  EXPECT_FALSE(std::filesystem::exists(SetFile("b.xml")));

  // A name that is no bare file name is never asked for, whatever put it there.
  window_.SelectedSetName = "../a.xml";
  dialogs_.ExpectBox("Informacja",
                     QString::fromUtf8("Nie udało się pobrać zestawu ../a.xml: nazwa zestawu nie "
                                       "jest nazwą pliku."),
                     platform::Icon::Warning);
  const size_t asked = server_.Requests().size();
  window_.ui().BitBtn2->click();
  EXPECT_EQ(server_.Requests().size(), asked);
}

// A set that arrived whole but is no set the opener can load (empty, cut off before it was
// served, damaged, short of a device) is refused before it replaces the set on disk, and named.
TEST_F(SetDownloadTest, ADownloadThatIsNoSetKeepsTheLocalSet) {
  const QByteArray good = GoodSet();
  const QByteArray local = GoodSet("two_tank_set.xml");
  const char* const name = "Zestaw_Serwer_Lodz.xml";
  const QString kept =
      QString::fromUtf8("\nZestaw zapisany wcześniej na dysku pozostał bez zmian.");
  const struct {
    const char* what;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"empty", QByteArray(), "plik jest pusty"},
      {"its first 700 bytes", good.left(700),
       QString::fromUtf8("plik jest uszkodzony lub niepełny")},
      {"cut before its end", good.chopped(3),
       QString::fromUtf8("plik jest uszkodzony lub niepełny")},
      {"an error page", "<html><body>Nie ma takiej strony</body></html>",
       QString::fromUtf8("plik nie zawiera zestawu")},
      {"plain text", "Zestaw w przygotowaniu",
       QString::fromUtf8("plik jest uszkodzony lub niepełny")},
      {"an empty set", "<?xml version=\"1.0\"?><zestaw/>",
       QString::fromUtf8("plik jest uszkodzony lub niepełny")},
      {"a price with a comma", Replaced(good, ">1234567<", ">1234567,5<"),
       QString::fromUtf8("plik jest uszkodzony: jedna z jego liczb jest zapisana błędnie")},
      {"information short of a field",
       Replaced(good, "\t\t<field name=\"Liczba_zasobnikow\">1</field>\r\n", ""),
       QString::fromUtf8("plik jest uszkodzony lub niepełny")},
      {"no collector", Without(good, "Kolektor"),
       QString::fromUtf8("zestaw jest niepełny: brak urządzenia Kolektor")},
      {"no structure", Without(good, "Konstrukcja"),
       QString::fromUtf8("zestaw jest niepełny: brak urządzenia Konstrukcja")},
      {"two tanks, one sent", Without(GoodSet("two_tank_set.xml"), "Zasobnik2"),
       QString::fromUtf8("zestaw jest niepełny: brak urządzenia Zasobnik2")},
      {"a negative price", Replaced(good, ">1234567<", ">-1234567<"),
       QString::fromUtf8("plik jest uszkodzony: wartość „-1234567” w polu „Cena_zestawu” jest "
                         "ujemna: kwota nie może być mniejsza od 0 zł")},
      {"a count of 0 tanks",
       Replaced(good, ">1</field>\r\n\t\t<field name=\"Opis",
                ">0</field>\r\n\t\t<field name=\"Opis"),
       QString::fromUtf8("zestaw ma 0 zasobników zamiast 1 lub 2")},
  };
  server_.Route("/Dane_Zestawy/lista_zestawow.txt", QByteArray(name) + "\r\n");
  window_.show();
  window_.ui().BitBtn1->click();
  ClickLine(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Route(QByteArray("/Dane_Zestawy/") + name, c.bytes);
    for (const bool there : {true, false}) {
      if (there)
        dir_.Write(std::string("Zestawy/") + name, local.toStdString());
      else
        std::filesystem::remove(SetFile(name));
      dialogs_.ExpectBox("Informacja",
                         QString::fromUtf8("Nie udało się pobrać zestawu %1: %2.")
                                 .arg(QString::fromLatin1(name), c.reason) +
                             (there ? kept : QString()),
                         platform::Icon::Warning);
      window_.ui().BitBtn2->click();
      if (there)
        EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(SetFile(name))), local);
      else
        EXPECT_FALSE(std::filesystem::exists(SetFile(name)));
    }
  }
  // Every set the builder writes is taken.
  for (const char* fixture : {"one_tank_set.xml", "two_tank_set.xml", "older_lf_set.xml"}) {
    SCOPED_TRACE(fixture);
    EXPECT_EQ(setfile::SetBytesRefusal(GoodSet(fixture).toStdString(), Engine), "");
  }
}

}  // namespace
