// The main window's two ways of asking the vendor's web server, against a real HTTP server on
// loopback that answers well or badly.
#include "online/web_download.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "http_server.h"
#include "main/vindargast.h"
#include "qt_app.h"
#include "recording_dialogs.h"
#include "temp_dir.h"
#include "transfer_limits.h"

namespace {

using Delivery = TestHttpServer::Delivery;
using Response = TestHttpServer::Response;

// Bytes of every value, so that a shifted or dropped piece shows.
QByteArray Bytes(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 251) & 0xff);
  return bytes;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

struct DownloadCase {
  const char* name;
  Response response;
  bool refused = false;  // the server is stopped before the call
  bool succeeds = false;
  // The message shown on failure (empty: any text, checked only for the file name).
  QString message;
};

Response Answer(int status, const QByteArray& body, Delivery delivery = Delivery::Whole,
                std::optional<qint64> length = std::nullopt,
                QList<QPair<QByteArray, QByteArray>> headers = {}) {
  Response response;
  response.status = status;
  response.body = body;
  response.delivery = delivery;
  response.contentLength = length;
  response.headers = std::move(headers);
  return response;
}

const QString kNoFile =
    QStringLiteral("Brak pliku na serwerze. Skontaktuj się z producentem programu!\n");

std::vector<DownloadCase> DownloadCases() {
  const QByteArray page = "<html><body>Nie ma takiego pliku</body></html>";
  return {
      {"status 200 with the announced length", Answer(200, Bytes(3000)), false, true, {}},
      {"a length that is a multiple of 1024", Answer(200, Bytes(4096)), false, true, {}},
      {"length 0 and an empty body", Answer(200, QByteArray()), false, true, {}},
      {"a body sent slowly in pieces", Answer(200, Bytes(5000), Delivery::Slowly), false, true, {}},
      {"a body cut off halfway", Answer(200, Bytes(3000), Delivery::CutShort), false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: otrzymano 1500 z 3000 bajtów."},
      {"a Content-Length longer than the body", Answer(200, Bytes(3000), Delivery::Whole, 3500),
       false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: otrzymano 3000 z 3500 bajtów."},
      // Without a length, a body whose end arrived as the protocol marks it is whole.
      {"no length, the connection closed after the body",
       Answer(200, Bytes(3000), Delivery::Whole, -1),
       false,
       true,
       {}},
      {"no length, an empty body", Answer(200, QByteArray(), Delivery::Whole, -1), false, true, {}},
      {"chunks and the last chunk", Answer(200, Bytes(5000), Delivery::Chunked), false, true, {}},
      {"only the last chunk", Answer(200, QByteArray(), Delivery::Chunked), false, true, {}},
      {"chunks and a length announced that they do not fill",
       Answer(200, Bytes(3000), Delivery::Chunked, 3500), false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: otrzymano 3000 z 3500 bajtów."},
      {"404 with a page of the announced length", Answer(404, page), false, false,
       kNoFile + "Nie udało się pobrać pliku lista_zestawow.txt: serwer odpowiedział kodem 404."},
      {"302 to another address",
       Answer(302, "", Delivery::Whole, std::nullopt, {{"Location", "/Dane_Zestawy/inna.txt"}}),
       false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: serwer odpowiedział kodem 302."},
      {"500", Answer(500, page), false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: serwer odpowiedział kodem 500."},
      {"a gzip body nobody asked for",
       Answer(200, Bytes(200), Delivery::Whole, std::nullopt, {{"Content-Encoding", "gzip"}}),
       false, false,
       "Nie udało się pobrać pliku lista_zestawow.txt: serwer przesłał plik zakodowany („gzip”), "
       "o co go nie proszono."},
      {"a refused connection", Answer(200, Bytes(10)), true, false, {}},
  };
}

class DownloadFileTest : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  TempDir dir_;
  RecordingDialogs dialogs_;
};

TEST_F(DownloadFileTest, KeepsTheOldFileUnlessTheWholeFileArrived) {
  const QByteArray old = "stara lista\n";
  for (const DownloadCase& c : DownloadCases()) {
    SCOPED_TRACE(c.name);
    TestHttpServer server;
    server.Route("/Dane_Zestawy/lista_zestawow.txt", c.response);
    if (c.refused) server.Stop();
    const std::string target = dir_.Write("Zestawy/lista_zestawow.txt", old.toStdString());
    dialogs_.boxes.clear();

    const int result =
        online::DownloadFile(server.Url("/Dane_Zestawy/lista_zestawow.txt"),
                             QString::fromStdString(target), online::kMaxSetListBytes);

    EXPECT_EQ(result, c.succeeds ? 1 : -1);
    const QByteArray expected = c.succeeds ? c.response.body : old;
    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(target)), expected);
    // No temporary file is left beside the target.
    EXPECT_EQ(FolderEntries(dir_.path() / "Zestawy"),
              std::vector<std::string>{"lista_zestawow.txt"});
    if (c.succeeds) {
      EXPECT_TRUE(dialogs_.boxes.empty());
    } else {
      ASSERT_EQ(dialogs_.boxes.size(), 1u);
      const platform::BoxRequest& box = dialogs_.boxes[0];
      EXPECT_EQ(box.title, "Vindargast");
      EXPECT_EQ(box.icon, platform::Icon::None);
      if (!c.message.isEmpty()) {
        EXPECT_EQ(box.text, c.message);
      } else {
        EXPECT_TRUE(box.text.startsWith(kNoFile + "Nie udało się pobrać pliku lista_zestawow.txt: "
                                                  "brak połączenia z serwerem"))
            << box.text.toStdString();
      }
    }
    if (!c.refused) {
      // Redirects not followed: every request is for the file asked for (Qt itself may send a
      // request again once when the server drops the connection before it answered), and the
      // body is asked for as the server holds it.
      ASSERT_FALSE(server.Requests().empty());
      EXPECT_LE(server.Requests().size(), 2u);
      for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.path, "/Dane_Zestawy/lista_zestawow.txt");
        EXPECT_EQ(request.headers.value("accept-encoding"), "identity");
        EXPECT_EQ(request.headers.value("user-agent"), "Pobieranie");
      }
    }
  }
}

TEST_F(DownloadFileTest, AServerThatStallsIsGivenUp) {
  TransferTimeout timeout(300);
  TestHttpServer server;
  server.Route("/Dane/miasta.xml", Answer(200, Bytes(4000), Delivery::Stall));
  const std::string target = dir_.Write("miasta.xml", "stary");

  EXPECT_EQ(online::DownloadFile(server.Url("/Dane/miasta.xml"), QString::fromStdString(target),
                                 online::kMaxDownloadBytes),
            -1);
  EXPECT_EQ(ReadFileBytes(target), "stary");
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text,
            "Nie udało się pobrać pliku miasta.xml: serwer przestał wysyłać dane po 2000 z 4000 "
            "bajtów.");
}

TEST_F(DownloadFileTest, ANewFileIsCreatedAndAFileThatCannotBeWrittenIsNamed) {
  TestHttpServer server;
  server.Route("/a.txt", "nowy");
  const std::string created = dir_.File("a.txt");
  EXPECT_EQ(online::DownloadFile(server.Url("/a.txt"), QString::fromStdString(created),
                                 online::kMaxDownloadBytes),
            1);
  EXPECT_EQ(ReadFileBytes(created), "nowy");

  // A folder that does not exist: the transfer succeeded, the write did not.
  const std::string nowhere = dir_.File("brak/a.txt");
  EXPECT_EQ(online::DownloadFile(server.Url("/a.txt"), QString::fromStdString(nowhere),
                                 online::kMaxDownloadBytes),
            -1);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_TRUE(dialogs_.boxes[0].text.startsWith(
      QString::fromStdString("Nie można zapisać pliku " + nowhere)))
      << dialogs_.boxes[0].text.toStdString();
}

// A server that sends, but so slowly that the transfer goes nowhere, or that sends without end,
// is given up: the old file stays as it was and nothing of the new one is left. The bound is
// shortened here to a kilobyte in a second; the silence allowed is longer than the pauses
// between the bytes, so only the bound gives the transfer up.
TEST_F(DownloadFileTest, ATransferThatGoesNowhereOrNeverEndsIsGivenUp) {
  const SlowTransferBound bound(1000, 1024);
  const QString tooSlow = QString::fromUtf8(
      "Nie udało się pobrać pliku lista_zestawow.txt: serwer wysyła dane zbyt wolno (mniej niż "
      "1 kB w ciągu 1 s).");
  const auto slowly = [](std::optional<qint64> length, int pieceBytes, int pieceMs, bool endless) {
    Response response = Answer(200, QByteArray(2000, 'z'), Delivery::Slowly, length);
    response.pieceBytes = pieceBytes;
    response.pieceMs = pieceMs;
    response.endless = endless;
    return response;
  };
  const struct {
    const char* name;
    Response response;
    QString message;
  } cases[] = {
      {"a byte every 20 ms, length announced", slowly(std::nullopt, 1, 20, false), tooSlow},
      {"a byte every 20 ms, no length", slowly(-1, 1, 20, false), tooSlow},
      {"ten bytes every 20 ms without end", slowly(-1, 10, 20, true), tooSlow},
      {"64 kB every 5 ms without end", slowly(-1, 64 * 1024, 5, true),
       QString::fromUtf8("Nie udało się pobrać pliku lista_zestawow.txt: plik jest większy niż "
                         "dopuszczalne 1 MB.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHttpServer server;
    server.Route("/Dane_Zestawy/lista_zestawow.txt", c.response);
    const std::string target = dir_.Write("Zestawy/lista_zestawow.txt", "stara lista\n");
    dialogs_.boxes.clear();

    EXPECT_EQ(online::DownloadFile(server.Url("/Dane_Zestawy/lista_zestawow.txt"),
                                   QString::fromStdString(target), online::kMaxSetListBytes),
              -1);

    EXPECT_EQ(ReadFileBytes(target), "stara lista\n");
    EXPECT_EQ(FolderEntries(dir_.path() / "Zestawy"),
              std::vector<std::string>{"lista_zestawow.txt"});
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text, c.message);
  }
}

// A server in a process of its own, which sends on whatever this one does: the body in pieces of
// 200 bytes every 100 ms after a header announcing its length. Everything it sends is made before
// it is forked.
class SenderProcess {
 public:
  explicit SenderProcess(const QByteArray& body)
      : message_("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\nConnection: close\r\n\r\n" + body),
        bodyStart_(message_.size() - body.size()) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(listener, 1), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    pid_ = ::fork();
    if (pid_ == 0) Serve(listener);
    ::close(listener);
  }
  ~SenderProcess() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  QString Url() const { return QStringLiteral("http://127.0.0.1:%1/plik.bin").arg(port_); }

 private:
  [[noreturn]] void Serve(int listener) {
    const int connection = ::accept(listener, nullptr, nullptr);
    char request[4096];
    ssize_t got = 0;
    // The request's head ends with an empty line; it is short and comes at once.
    while (connection >= 0 && (got = ::read(connection, request, sizeof request)) > 0) {
      if (got >= 4 && std::memcmp(request + got - 4, "\r\n\r\n", 4) == 0) break;
    }
    const char* data = message_.constData();
    qsizetype at = 0;
    bool sent = ::send(connection, data, size_t(bodyStart_), MSG_NOSIGNAL) == bodyStart_;
    for (at = bodyStart_; sent && at < message_.size(); at += 200) {
      const size_t piece = size_t(std::min<qsizetype>(200, message_.size() - at));
      sent = ::send(connection, data + at, piece, MSG_NOSIGNAL) == ssize_t(piece);
      const timespec pause{0, 100 * 1000 * 1000};
      ::nanosleep(&pause, nullptr);
    }
    ::close(connection);
    ::_exit(0);
  }

  QByteArray message_;
  qsizetype bodyStart_;
  quint16 port_ = 0;
  pid_t pid_ = -1;
};

// Stops this whole process (every thread) for the time given, as a suspended machine or a
// debugger does; a child wakes it.
void StopThisProcess(int milliseconds) {
  const pid_t self = ::getpid();
  const pid_t waker = ::fork();
  if (waker == 0) {
    const timespec pause{milliseconds / 1000, long(milliseconds % 1000) * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
    ::kill(self, SIGCONT);
    ::_exit(0);
  }
  ::kill(self, SIGSTOP);
  ::waitpid(waker, nullptr, 0);
}

// A pause of the program is no silence of the server's: this process stopped for three times the
// silence allowed while the server sends on, the transfer goes on with what arrived meanwhile and
// ends whole.
TEST_F(DownloadFileTest, APauseOfTheProgramIsNoSilenceOfTheServer) {
  const TransferTimeout timeout(300);
  const QByteArray body = Bytes(6000);  // some 3 s of sending
  SenderProcess server(body);
  const std::string target = dir_.File("plik.bin");
  bool stopped = false;
  const online::FetchResult fetched = online::FetchToFile(
      server.Url(), QString::fromStdString(target), QStringLiteral("Pobieranie"),
      [&stopped](qint64, qint64) {
        if (stopped) return;
        stopped = true;
        StopThisProcess(900);
      },
      online::kMaxDownloadBytes);

  EXPECT_TRUE(stopped);
  EXPECT_TRUE(fetched.ok) << fetched.reason.toStdString();
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(target)), body);
}

TEST(IsUrlAvailableTest, OnlyStatus200And302CountWithoutFollowingOrReading) {
  EnsureApplication();
  const struct {
    int status;
    bool available;
  } cases[] = {{200, true}, {302, true}, {301, false}, {304, false}, {404, false}, {500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    TestHttpServer server;
    // A body that never ends: reading it would wait for the transfer timeout.
    server.Route("/plik.ini", Answer(c.status, Bytes(8000), Delivery::Stall, std::nullopt,
                                     {{"Location", "/gdzie-indziej.ini"}}));
    server.Route("/gdzie-indziej.ini", "x");
    EXPECT_EQ(online::IsUrlAvailable(server.Url("/plik.ini")), c.available);
    EXPECT_EQ(server.RequestedPaths(), std::vector<QByteArray>{"/plik.ini"});
    EXPECT_EQ(server.Requests()[0].headers.value("user-agent"), "ValidURL");
  }
  TestHttpServer refused;
  refused.Stop();
  EXPECT_FALSE(online::IsUrlAvailable(refused.Url("/plik.ini")));
  EXPECT_FALSE(online::IsUrlAvailable("nie adres"));
}

TEST(WebAddressTest, LoopbackHosts) {
  EXPECT_TRUE(online::IsLoopback("http://127.0.0.1:8080/x"));
  EXPECT_TRUE(online::IsLoopback("http://127.1.2.3/"));
  EXPECT_TRUE(online::IsLoopback("http://LOCALHOST/"));
  EXPECT_TRUE(online::IsLoopback("http://[::1]:80/"));
  EXPECT_FALSE(online::IsLoopback("http://www.vindargast.example"));
  EXPECT_FALSE(online::IsLoopback("http://10.0.0.1/"));
  EXPECT_FALSE(online::IsLoopback("http://127.0.0.1.example.com/"));
}

}  // namespace
