#include "online/web_download.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/stop_request.h"
#include "xml/atomic_file.h"

namespace online {

int TransferTimeoutMs = 30000;
int SlowTransferWindowMs = 60000;
qint64 SlowTransferMinBytes = 1024;

namespace {

QString Number(qint64 value) {
  return QString::fromStdString(std::to_string(value));
}

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QNetworkRequest MakeRequest(const QUrl& url, const QString& agent) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, agent);
  // Setting the header ourselves also keeps Qt from unpacking a compressed body on its own: the
  // file must arrive byte for byte as the server holds it.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // No transfer timeout of Qt's: its timer counts a pause of this program as the server's silence
  // (TransferWatch judges it).
  return request;
}

// The system's proxy settings, except for this machine, which no proxy can reach for us.
void ChooseProxy(QNetworkAccessManager& manager, const QUrl& url) {
  if (IsLoopback(url.toString())) {
    manager.setProxy(QNetworkProxy::NoProxy);
    return;
  }
  const QList<QNetworkProxy> proxies =
      QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
  if (!proxies.isEmpty()) manager.setProxy(proxies.first());
}

// The most the network layer holds of a body the sink has not taken yet (bytes): past it, it
// stops reading from the server, so a large file never waits in memory.
constexpr qint64 kReadBuffer = qint64(1) << 20;

// The limit in whole megabytes, or in kilobytes where it is less or not whole ones.
QString TooLarge(qint64 maxBytes) {
  constexpr qint64 kMegabyte = 1024 * 1024;
  const QString size = maxBytes % kMegabyte == 0
                           ? Number(maxBytes / kMegabyte) + QStringLiteral(" MB")
                           : Number(maxBytes / 1024) + QStringLiteral(" kB");
  return QStringLiteral("plik jest większy niż dopuszczalne %1").arg(size);
}

// An amount of bytes for a message: whole kilobytes where it is some, else bytes.
QString Amount(qint64 bytes) {
  return bytes % 1024 == 0 ? Number(bytes / 1024) + QStringLiteral(" kB")
                           : Number(bytes) + QStringLiteral(" B");
}

// A duration for a message: whole seconds where it is some, else milliseconds.
QString Duration(qint64 ms) {
  return ms % 1000 == 0 ? Number(ms / 1000) + QStringLiteral(" s")
                        : Number(ms) + QStringLiteral(" ms");
}

// Whether a transfer still goes anywhere: silence (nothing for TransferTimeoutMs) and slowness
// (less than SlowTransferMinBytes in SlowTransferWindowMs) counted on the time this program
// listened. It ticks a few times per limit; a tick that comes late shows that the program did not
// run meanwhile (a suspended machine, a stopped process, a held event loop), and counts no more
// than two ticks' time.
class TransferWatch {
 public:
  TransferWatch()
      : tick_(std::clamp(std::min(TransferTimeoutMs, SlowTransferWindowMs) / 4, 5, 1000)) {
    clock_.start();
    samples_.push_back({0, 0});
  }
  int TickMs() const { return tick_; }

  // Something arrived: the silence ends.
  void Arrived() { silence_ = 0; }

  // At a tick, with the body's bytes received so far (what arrived meanwhile already read):
  // whether the transfer goes on, or why it is given up.
  enum class Verdict { Goes, Silent, TooSlow };
  Verdict Tick(qint64 received) {
    const qint64 now = clock_.elapsed();
    const qint64 counted = std::min<qint64>(now - lastTick_, 2 * qint64(tick_));
    lastTick_ = now;
    listened_ += counted;
    silence_ += counted;
    samples_.push_back({listened_, received});
    // The latest sample at least a window old is the one compared with.
    while (samples_.size() > 1 && listened_ - samples_[1].listened >= SlowTransferWindowMs)
      samples_.pop_front();
    if (silence_ >= TransferTimeoutMs) return Verdict::Silent;
    if (listened_ - samples_.front().listened >= SlowTransferWindowMs &&
        received - samples_.front().received < SlowTransferMinBytes)
      return Verdict::TooSlow;
    return Verdict::Goes;
  }

 private:
  struct Sample {
    qint64 listened;
    qint64 received;
  };
  int tick_;
  QElapsedTimer clock_;
  qint64 lastTick_ = 0;
  qint64 listened_ = 0;
  qint64 silence_ = 0;
  std::deque<Sample> samples_;
};

QString TooSlow() {
  return QStringLiteral("serwer wysyła dane zbyt wolno (mniej niż %1 w ciągu %2)")
      .arg(Amount(SlowTransferMinBytes), Duration(SlowTransferWindowMs));
}

FetchResult Run(const QString& address, const QString& agent, bool headersOnly,
                const Progress& progress, qint64 maxBytes, const Sink& sink,
                platform::StopRequest* userStop = nullptr) {
  FetchResult result;
  const auto stoppedByUser = [&] {
    result.stopped = true;
    result.reason = QStringLiteral("pobieranie zostało przerwane");
    return result;
  };
  if (userStop && userStop->Stopped()) return stoppedByUser();
  const QUrl url(address, QUrl::StrictMode);
  if (!IsWebAddress(url)) {
    result.reason = QStringLiteral("nieprawidłowy adres „%1”").arg(address);
    return result;
  }
  QNetworkAccessManager manager;
  ChooseProxy(manager, url);
  QEventLoop loop;
  std::unique_ptr<QNetworkReply> reply(manager.get(MakeRequest(url, agent)));
  reply->setReadBufferSize(kReadBuffer);
  qint64 announced = -1;
  qint64 received = 0;
  QString stopReason;  // why we broke the transfer off ourselves
  bool silent = false;
  bool tooSlow = false;
  const auto stop = [&](const QString& why) {
    stopReason = why;
    reply->abort();
  };
  TransferWatch watch;
  // An error page is not the file: only the body of a 200 answer is kept.
  const auto take = [&](const QByteArray& piece) {
    if (piece.isEmpty() || !stopReason.isEmpty()) return;
    watch.Arrived();
    received += piece.size();
    if (received > maxBytes) return stop(TooLarge(maxBytes));
    if (result.status != 200) return;
    const QString refusal = sink(piece);
    if (!refusal.isEmpty()) return stop(refusal);
    if (progress) progress(received, announced);
  };

  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    watch.Arrived();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is all that is asked: the reply is dropped unread (aborting it here would
    // report a second error after the one Qt gives an error status).
    if (headersOnly) return loop.quit();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    announced = length.isValid() ? length.toLongLong() : -1;
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
      return stop(QStringLiteral("serwer przesłał plik zakodowany („%1”), o co go nie proszono")
                      .arg(QString::fromLatin1(encoding)));
    }
    if (announced > maxBytes) return stop(TooLarge(maxBytes));
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { take(reply->readAll()); });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
    if (!stopReason.isEmpty() || silent) return;
    // What came while this program did not run is read before the server is judged: the events
    // that bring it are handled first, then what waits in the reply is taken.
    QCoreApplication::sendPostedEvents(reply.get());
    if (reply->isOpen() && reply->bytesAvailable() > 0) take(reply->readAll());
    if (!stopReason.isEmpty() || reply->isFinished()) return;
    switch (watch.Tick(received)) {
      case TransferWatch::Verdict::Goes:
        return;
      case TransferWatch::Verdict::Silent:
        silent = true;
        reply->abort();
        return;
      case TransferWatch::Verdict::TooSlow:
        tooSlow = true;
        return stop(TooSlow());
    }
  });
  ticks.start(watch.TickMs());
  if (!reply->isFinished()) {
    const platform::StopRequest::Hook hook(userStop, [&] { stop(QStringLiteral("przerwano")); });
    loop.exec(userStop ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  ticks.stop();
  reply->disconnect();
  // Also a transfer the application's end cut short (the main window closed meanwhile).
  if (userStop && userStop->Stopped()) {
    reply->abort();
    return stoppedByUser();
  }
  if (headersOnly) {
    result.ok = result.status != 0;
    if (!result.ok) result.reason = QStringLiteral("brak połączenia z serwerem");
    return result;
  }
  if (stopReason.isEmpty() && reply->isOpen()) take(reply->readAll());

  const QNetworkReply::NetworkError error = reply->error();
  const auto fail = [&](const QString& why) {
    result.reason = why;
    return result;
  };
  const bool timedOut = silent && stopReason.isEmpty();
  if (tooSlow) {
    result.tooSlow = true;
    return fail(stopReason);
  }
  if (result.status == 0) {
    if (timedOut) return fail(QStringLiteral("serwer nie odpowiada"));
    return fail(QStringLiteral("brak połączenia z serwerem (%1)").arg(reply->errorString()));
  }
  if (result.status != 200)
    return fail(QStringLiteral("serwer odpowiedział kodem %1").arg(result.status));
  if (!stopReason.isEmpty()) return fail(stopReason);
  if (timedOut) {
    if (announced < 0) {
      return fail(QStringLiteral("serwer przestał wysyłać dane (otrzymano %1 bajtów)")
                      .arg(Number(received)));
    }
    return fail(QStringLiteral("serwer przestał wysyłać dane po %1 z %2 bajtów")
                    .arg(Number(received), Number(announced)));
  }
  // Without an announced length the body is whole when its end arrived as the protocol marks it:
  // the last chunk of a chunked reply, or the connection closed without an error. What it holds
  // is then for the caller's checks of the content.
  if (announced < 0) {
    if (error == QNetworkReply::NoError) {
      result.ok = true;
      return result;
    }
    return fail(QStringLiteral("przesyłanie pliku zostało przerwane (otrzymano %1 bajtów)")
                    .arg(Number(received)));
  }
  if (error != QNetworkReply::NoError || received != announced) {
    return fail(
        QStringLiteral("otrzymano %1 z %2 bajtów").arg(Number(received), Number(announced)));
  }
  result.ok = true;
  return result;
}

}  // namespace

FetchResult Fetch(const QString& address, const QString& agent, const Progress& progress) {
  QByteArray body;
  FetchResult result =
      Run(address, agent, false, progress, kMaxDownloadBytes, [&body](const QByteArray& piece) {
        body += piece;
        return QString();
      });
  if (result.ok) result.body = std::move(body);
  return result;
}

FetchResult FetchPieces(const QString& address, const QString& agent, const Progress& progress,
                        qint64 maxBytes, const Sink& sink, platform::StopRequest* userStop) {
  return Run(address, agent, false, progress, maxBytes, sink, userStop);
}

QString CheckFileContent(int fd, const ContentCheck& check) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return QStringLiteral("nie można odczytać pobranego pliku");
  if (st.st_size == 0) return check(QByteArray());
  void* mapped = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
  if (mapped == MAP_FAILED) return QStringLiteral("nie można odczytać pobranego pliku");
  const QString refusal =
      check(QByteArray::fromRawData(static_cast<const char*>(mapped), qsizetype(st.st_size)));
  ::munmap(mapped, size_t(st.st_size));
  return refusal;
}

FetchResult FetchToFile(const QString& address, const QString& path, const QString& agent,
                        const Progress& progress, qint64 maxBytes, const ContentCheck& check,
                        platform::StopRequest* userStop) {
  std::optional<xml::AtomicFile> file;
  QString fileError;  // why the file could not be written
  FetchResult result = Run(
      address, agent, false, progress, maxBytes,
      [&](const QByteArray& piece) -> QString {
        try {
          if (!file) file.emplace(QFile::encodeName(path).toStdString());
          file->Write(std::string_view(piece.constData(), size_t(piece.size())));
          return {};
        } catch (const std::exception& error) {
          fileError = QString::fromUtf8(error.what());
          return fileError;
        }
      },
      userStop);
  if (result.ok) {
    try {
      if (!file) file.emplace(QFile::encodeName(path).toStdString());
      result.reason = check ? CheckFileContent(file->Handle(), check) : QString();
      result.refusedContent = !result.reason.isEmpty();
      if (!result.refusedContent) file->Commit();
    } catch (const std::exception& error) {
      fileError = QString::fromUtf8(error.what());
    }
  }
  if (!fileError.isEmpty()) {
    result.fileFailed = true;
    result.reason = fileError;
  }
  result.ok = result.ok && !result.refusedContent && !result.fileFailed;
  return result;
}

int FetchStatus(const QString& address, const QString& agent, platform::StopRequest* userStop) {
  const FetchResult result = Run(
      address, agent, true, {}, kMaxDownloadBytes, [](const QByteArray&) { return QString(); },
      userStop);
  return result.stopped ? 0 : result.status;
}

QString FailureText(const FetchResult& fetched, const QString& fileName) {
  if (fetched.fileFailed) return fetched.reason;
  QString text = QStringLiteral("Nie udało się pobrać pliku %1: %2.").arg(fileName, fetched.reason);
  // A server that answers too slowly is there: the file may well be on it.
  if ((fetched.NoAnswer() && !fetched.tooSlow) || fetched.status == 404) {
    text =
        QStringLiteral("Brak pliku na serwerze. Skontaktuj się z producentem programu!\n") + text;
  }
  return text;
}

QString FileNameOf(const QString& addressOrPath) {
  return addressOrPath.mid(addressOrPath.lastIndexOf(QLatin1Char('/')) + 1);
}

bool IsLoopback(const QString& address) {
  const QString host = QUrl(address).host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  QHostAddress ip;
  return ip.setAddress(host) && ip.isLoopback();
}

int DownloadFile(const QString& address, const QString& localPath, qint64 maxBytes,
                 const ContentCheck& contentRefusal) {
  const online::FetchResult fetched = online::FetchToFile(
      address, localPath, QStringLiteral("Pobieranie"), {}, maxBytes, contentRefusal);
  if (fetched.ok) return 1;
  platform::PlainBox(online::FailureText(fetched, online::FileNameOf(localPath)));
  return -1;
}

bool IsUrlAvailable(const QString& address, platform::StopRequest* userStop) {
  const int status = FetchStatus(address, QStringLiteral("ValidURL"), userStop);
  return status == 200 || status == 302;
}

}  // namespace online
