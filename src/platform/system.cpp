/*
 * Passes the shell open, process start and sleep on to the current backend, and refuses in a
 * warning box any address that is not a web page or mail link. NewProcessMark and
 * EndMarkedProcesses work as a pair: a random hex mark set in kProcessMarkVariable is later found
 * by reading the environment of every process of this user under /proc, and those processes are
 * killed round after round. The help file is looked for beside the executable and opened in a
 * viewer started through the same StartProcess.
 */
#include "platform/system.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box.h"

namespace platform {

std::optional<QUrl> ShellAddress(const QString& address) {
  QString text = address.trimmed();
  if (text.startsWith("www.", Qt::CaseInsensitive)) text = "http://" + text;
  // Tolerant: a mail link may carry a subject with blanks, which the URL then encodes.
  const QUrl url(text, QUrl::TolerantMode);
  // An invalid URL or one without a scheme, e.g. "plik.txt", is refused.
  if (!url.isValid() || url.isRelative()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    // A web address without a host, e.g. "http:/x", is refused.
    if (url.host().isEmpty()) return std::nullopt;
    return url;
  }
  if (scheme == "mailto") {
    // "mailto:" alone has an empty path, so it is refused.
    if (url.path().isEmpty()) return std::nullopt;
    return url;
  }
  // Any other scheme, e.g. file or ftp, is refused.
  return std::nullopt;
}

bool ShellOpen(const QString& address) {
  const std::optional<QUrl> url = ShellAddress(address);
  if (!url) {
    // The box shows the address as it was passed in, before trimming.
    MessageBox("Nie można otworzyć adresu \"" + address +
                   "\".\nOtwierane są tylko strony internetowe (http, https) i adresy e-mail "
                   "(mailto).",
               kApplicationTitle, Icon::Warning, Buttons::Ok);
    return false;
  }
  // The backend's result is returned as it is and a failure is not reported.
  return CurrentBackend().OpenUrl(*url);
}

bool StartProcess(const QString& program, const QStringList& arguments,
                  const QString& workingFolder) {
  return CurrentBackend().StartProcess(ProcessRequest{program, arguments, workingFolder});
}

QByteArray NewProcessMark() {
  QByteArray bytes(16, '\0');
  // Four 32-bit words fill the 16 bytes, and toHex makes them 32 hex characters.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
  return bytes.toHex();
}

namespace {

// The processes of this user whose environment holds entry, this one left out.
std::vector<pid_t> MarkedProcesses(const QByteArray& entry) {
  std::vector<pid_t> found;
  const pid_t self = ::getpid();
  QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (processes.hasNext()) {
    const QString path = processes.next();
    bool number = false;
    // Entries of /proc that are not numbers, e.g. "self", fail toInt and are skipped.
    const pid_t pid = pid_t(processes.fileName().toInt(&number));
    struct stat st;
    // A process that ended since the listing fails stat and is skipped.
    if (!number || pid == self || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        st.st_uid != ::geteuid())
      continue;
    QFile environ(path + QStringLiteral("/environ"));
    if (!environ.open(QIODevice::ReadOnly)) continue;
    // A zombie's environment reads empty: it has ended already.
    if (environ.readAll().split('\0').contains(entry)) found.push_back(pid);
  }
  return found;
}

}  // namespace

void EndMarkedProcesses(const QByteArray& mark) {
  // With an empty mark nothing is killed.
  if (mark.isEmpty()) return;
  const QByteArray entry = QByteArray(kProcessMarkVariable) + '=' + mark;
  // A process killed starts nothing more; what it started before is found in the next round.
  for (int round = 0; round < 100; ++round) {
    // Each round scans again and the loop ends once none is found, after at most 100 rounds.
    const std::vector<pid_t> marked = MarkedProcesses(entry);
    if (marked.empty()) return;
    for (const pid_t pid : marked) ::kill(pid, SIGKILL);
    ::usleep(1000);
  }
}

void Sleep(int milliseconds) {
  // A zero or negative time never reaches the backend.
  if (milliseconds > 0) CurrentBackend().Sleep(milliseconds);
}

QString HelpFilePath() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("archiwum.chm");
}

void ShowHelp() {
  ShowHelpFile(HelpFilePath());
}

void ShowHelpFile(const QString& chmPath) {
  // A relative path is made absolute against the current folder, so the box shows the full path.
  const QString path = QFileInfo(chmPath).absoluteFilePath();
  if (!QFileInfo(path).isFile()) {
    MessageBox("Nie znaleziono pliku pomocy:\n" + QDir::toNativeSeparators(path), kApplicationTitle,
               Icon::Warning, Buttons::Ok);
    return;
  }
  // This goes through the backend, so a test double records the start.
  if (!StartProcess("xchm", {path})) {
    MessageBox(
        "Nie można uruchomić przeglądarki pomocy \"xchm\".\nSprawdź, czy jest zainstalowana.",
        kApplicationTitle, Icon::Warning, Buttons::Ok);
  }
}

}  // namespace platform
