// Fetching files from the vendor's web server over HTTP(S). A transfer counts only when the
// server answered 200 with a whole body in no content encoding we did not ask for: of exactly the
// length it announced, or, where it announced none, ended as the protocol marks an end (the last
// chunk of a chunked reply, or the connection closed without an error), which leaves the caller
// to check the content. Anything else is a failure with a Polish reason. A download into a file
// goes there in pieces as it arrives, through a temporary file put in place only when the whole
// file came and passed its check (xml::AtomicFile), so a failed download never touches a file and
// leaves none behind; only the small files that are taken apart before they are saved (the
// catalogues) are held in memory.
//
// While a transfer runs, a local event loop keeps the windows painted; user input waits until
// it ends, so no second command can start halfway through a download or an update. A transfer
// given a stop request (the program update's) lets the windows take input meanwhile, and is
// broken off when the user stops it.
//
// No transfer waits without bound: one that receives nothing for TransferTimeoutMs, or less than
// SlowTransferMinBytes in the last SlowTransferWindowMs, is given up (a server sending a byte
// every half second within about a minute). Both are judged on the time this program listened:
// a pause of the program (a suspended machine, a stopped process, a held event loop) is no
// silence of the server's, and what arrived meanwhile is read before anything is judged.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {
class StopRequest;
}

namespace online {

// The vendor server's paths, under vendor::ServerAddress().
inline constexpr const char* kSetListPath = "/Dane_Zestawy/lista_zestawow.txt";
inline constexpr const char* kSetFolderPath = "/Dane_Zestawy/";
inline constexpr const char* kVersionFilePath = "/plikidopobrania/Aplikacja/vindargast.ini";
inline constexpr const char* kProgramPath = "/plikidopobrania/Aplikacja/Vindargast20.exe";

// A transfer that receives nothing for this long is abandoned (milliseconds). Tests shorten it.
extern int TransferTimeoutMs;
// A transfer that receives less than SlowTransferMinBytes in any SlowTransferWindowMs is
// abandoned as going nowhere (1 kB in a minute). Tests shorten them.
extern int SlowTransferWindowMs;
extern qint64 SlowTransferMinBytes;
// The largest body accepted (bytes): a catalogue or the program is far smaller.
inline constexpr qint64 kMaxDownloadBytes = qint64(512) * 1024 * 1024;
// The largest version file, set list and set file taken (bytes): each is a few kilobytes, so a
// larger body is no such file and is refused as it arrives, before it fills a disk.
inline constexpr qint64 kMaxVersionFileBytes = qint64(64) * 1024;
inline constexpr qint64 kMaxSetListBytes = qint64(1024) * 1024;
inline constexpr qint64 kMaxSetFileBytes = qint64(10) * 1024 * 1024;

struct FetchResult {
  bool ok = false;
  int status = 0;               // the HTTP status, 0 when no answer arrived
  QByteArray body;              // the whole body when ok (Fetch only)
  QString reason;               // why it failed, in Polish, when not ok
  bool refusedContent = false;  // the whole file came, and its check refused it
  bool fileFailed = false;      // the file could not be written here (reason names it)
  bool stopped = false;         // the user stopped it
  bool tooSlow = false;         // given up as going nowhere (reason says so)
  bool NoAnswer() const { return status == 0; }
};

// Why the bytes of a downloaded file may not be saved, in Polish, or "" when they may.
using ContentCheck = std::function<QString(const QByteArray& bytes)>;

// Bytes received so far and the announced length (-1 when none was announced).
using Progress = std::function<void(qint64 received, qint64 announced)>;

// GETs the address with "Accept-Encoding: identity", following no redirect. The user agent
// names the caller, as the server's logs have always shown it.
FetchResult Fetch(const QString& address, const QString& agent = QStringLiteral("Pobieranie"),
                  const Progress& progress = {});

// GETs the address as Fetch does into the file at path, piece by piece as the body arrives; a
// body above maxBytes is refused as soon as it is announced or grows past it, before it is all
// read. The file is put in place only when the transfer is whole and check (given the whole
// file's bytes, mapped rather than copied) has nothing against it; otherwise nothing of it stays.
// With a stop request the windows take input during the transfer, and its Stop() breaks it off.
FetchResult FetchToFile(const QString& address, const QString& path, const QString& agent,
                        const Progress& progress, qint64 maxBytes, const ContentCheck& check = {},
                        platform::StopRequest* userStop = nullptr);

// Takes each piece of a 200 answer's body as it arrives; "" or why the transfer is broken off.
using Sink = std::function<QString(const QByteArray& piece)>;

// GETs the address as Fetch does, handing the body to sink piece by piece as it arrives, for a
// caller that keeps the file itself; otherwise as FetchToFile.
FetchResult FetchPieces(const QString& address, const QString& agent, const Progress& progress,
                        qint64 maxBytes, const Sink& sink,
                        platform::StopRequest* userStop = nullptr);

// What check says of the bytes of the open file fd, read through a mapping rather than a copy.
QString CheckFileContent(int fd, const ContentCheck& check);

// Only the status of the answer: the headers are read, the body never is. With a stop request the
// windows take input meanwhile, and its Stop() breaks it off (status 0).
int FetchStatus(const QString& address, const QString& agent = QStringLiteral("ValidURL"),
                platform::StopRequest* userStop = nullptr);

// The message for a failed fetch of the named file: what went wrong, led by the notice that the
// server has no such file when it could not be reached or said so; for a file that could not be
// written here, the reason alone (it names the file).
QString FailureText(const FetchResult& fetched, const QString& fileName);

// The file name at the end of an address or a path, for messages.
QString FileNameOf(const QString& addressOrPath);

// Whether the address's host is this machine (127.0.0.0/8, ::1 or "localhost").
bool IsLoopback(const QString& address);

// Copies the address into the local file as FetchToFile does, taking at most maxBytes: 1 when the
// server answered 200 with the whole body, contentRefusal (when given) found nothing wrong with
// it ("" for good bytes, else why not, in Polish) and the file was replaced whole, else -1 after
// a message naming the file (the old file then stays as it was, and nothing of the new one).
int DownloadFile(const QString& address, const QString& localPath, qint64 maxBytes,
                 const ContentCheck& contentRefusal = {});

// Whether the address answers 200 or 302; redirects are not followed, the body is not read. With
// a stop request as FetchStatus.
bool IsUrlAvailable(const QString& address, platform::StopRequest* userStop = nullptr);

}  // namespace online
