// The program update: the server's version file, and when it names a newer version the new
// program, swapped in for the running one by rename and started before this one ends.
#include "online/program_update.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <optional>
#include <string>

#include "app/windows.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "online/pobieranie.h"
#include "online/update_files.h"
#include "online/updates.h"
#include "online/web_download.h"
#include "platform/handover.h"
#include "platform/message_box.h"
#include "platform/stop_request.h"
#include "platform/system.h"
#include "platform/vendor.h"
#include "platform/version.h"

namespace online {

int ProgramCheckTimeoutMs = 20000;
int ProgramStartTimeoutMs = 30000;
qint64 MaxProgramBytes = qint64(128) * 1024 * 1024;

std::function<QString()> RunningProgramPath = [] { return platform::ProgramFilePath(); };
std::function<void()> QuitProgram = [] { QCoreApplication::exit(0); };

std::string IniValue(const QByteArray& text, const std::string& section, const std::string& key) {
  const QString wantedSection = QString::fromStdString(section);
  const QString wantedKey = QString::fromStdString(key);
  QByteArray bytes = text;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  bool inSection = false;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      const int end = line.indexOf(QLatin1Char(']'));
      inSection = end > 0 &&
                  line.mid(1, end - 1).trimmed().compare(wantedSection, Qt::CaseInsensitive) == 0;
      continue;
    }
    const int equals = line.indexOf(QLatin1Char('='));
    if (!inSection || equals < 0) continue;
    if (line.left(equals).trimmed().compare(wantedKey, Qt::CaseInsensitive) != 0) continue;
    QString value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    return value.toStdString();
  }
  return {};
}

bool IsNewerVersion(const std::string& major, const std::string& minor, int runningMajor,
                    int runningMinor) {
  const int32_t serverMajor = ReadInt(major);
  if (serverMajor != runningMajor) return serverMajor > runningMajor;
  return ReadInt(minor) > runningMinor;
}

QString ProgramAddressRefusal(const QString& base) {
  const QUrl url(base);
  if (url.scheme() == QLatin1String("https") && !url.host().isEmpty()) return {};
  if (url.scheme() == QLatin1String("http") && IsLoopback(base)) return {};
  return QStringLiteral(
             "Aktualizacja programu jest możliwa tylko przez bezpieczne połączenie (https).\n"
             "Adres serwera %1 go nie zapewnia: pobrany program mógłby zostać po drodze "
             "podmieniony "
             "i uruchomiony na tym komputerze. Aktualizacja została przerwana.")
      .arg(base);
}

namespace {

// Copies a T from offset, if the bytes hold it whole.
template <class T>
bool ReadAt(const QByteArray& bytes, quint64 offset, T& value) {
  const quint64 size = quint64(bytes.size());
  if (offset > size || sizeof(T) > size - offset) return false;
  std::memcpy(&value, bytes.constData() + offset, sizeof(T));
  return true;
}

// Whether count pieces of size bytes from offset lie within a file of total bytes.
bool Within(quint64 total, quint64 offset, quint64 count, quint64 size) {
  if (offset > total) return false;
  return size == 0 || count <= (total - offset) / size;
}

// The kind of program this machine runs, as the running program's own file says: word size and
// byte order of this build, and the processor from the file's header (EM_NONE when unreadable).
struct MachineKind {
  unsigned char wordSize = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  unsigned char byteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
  ElfW(Half) processor = EM_NONE;
};

const MachineKind& ThisMachine() {
  static const MachineKind kind = [] {
    MachineKind machine;
    QFile self(QStringLiteral("/proc/self/exe"));
    ElfW(Ehdr) header;
    if (self.open(QIODevice::ReadOnly) &&
        self.read(reinterpret_cast<char*>(&header), sizeof header) == qint64(sizeof header) &&
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0)
      machine.processor = header.e_machine;
    return machine;
  }();
  return kind;
}

}  // namespace

QString ProgramFileRefusal(const QByteArray& bytes) {
  const QString noProgram = QStringLiteral("pobrany plik nie jest programem");
  const QString foreign =
      QStringLiteral("pobrany program jest przeznaczony dla innego rodzaju komputera");
  const QString cut = QStringLiteral("pobrany program jest niepełny");
  const auto* ident = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (bytes.size() < EI_NIDENT || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return noProgram;
  const MachineKind& machine = ThisMachine();
  if (ident[EI_CLASS] != machine.wordSize || ident[EI_DATA] != machine.byteOrder ||
      (ident[EI_OSABI] != ELFOSABI_NONE && ident[EI_OSABI] != ELFOSABI_GNU))
    return foreign;
  ElfW(Ehdr) header;
  if (!ReadAt(bytes, 0, header)) return cut;
  if (machine.processor != EM_NONE && header.e_machine != machine.processor) return foreign;
  if (ident[EI_VERSION] != EV_CURRENT || header.e_ehsize != sizeof header ||
      header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_entry == 0 ||
      (header.e_type != ET_EXEC && header.e_type != ET_DYN))
    return noProgram;

  const quint64 total = quint64(bytes.size());
  if (!Within(total, header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)))) return cut;
  bool loads = false;
  QString loader;
  for (quint64 i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    ReadAt(bytes, header.e_phoff + i * sizeof segment, segment);
    if (segment.p_type != PT_LOAD && segment.p_type != PT_INTERP) continue;
    if (!Within(total, segment.p_offset, segment.p_filesz, 1)) return cut;
    loads = loads || segment.p_type == PT_LOAD;
    if (segment.p_type == PT_INTERP) {
      const QByteArray path = bytes.mid(qsizetype(segment.p_offset), qsizetype(segment.p_filesz));
      loader = QFile::decodeName(path.left(path.indexOf('\0')));
      if (loader.isEmpty()) return noProgram;
    }
  }
  // A position-independent file without a loader is a library, not a program.
  if (!loads || (header.e_type == ET_DYN && loader.isEmpty())) return noProgram;

  if (header.e_shoff != 0) {
    ElfW(Shdr) first;
    if (header.e_shentsize != sizeof first) return noProgram;
    if (!ReadAt(bytes, header.e_shoff, first)) return cut;
    // Past 0xff00 sections the count is kept in the first section's size.
    const quint64 count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    if (!Within(total, header.e_shoff, count, sizeof first)) return cut;
    for (quint64 i = 0; i < count; ++i) {
      ElfW(Shdr) section;
      ReadAt(bytes, header.e_shoff + i * sizeof section, section);
      if (section.sh_type != SHT_NOBITS && !Within(total, section.sh_offset, section.sh_size, 1))
        return cut;
    }
  }
  if (!QFileInfo::exists(loader) && !loader.isEmpty()) {
    return QStringLiteral(
               "pobrany program potrzebuje programu ładującego %1, którego nie ma na tym "
               "komputerze")
        .arg(loader);
  }
  return {};
}

namespace {

std::optional<int32_t> WholeNumber(const std::string& text) {
  try {
    return ReadInt(text);
  } catch (const NumberConversionError&) {
    return std::nullopt;
  }
}

// The version as the version file names it, for messages.
QString AnnouncedText(const std::string& major, const std::string& minor) {
  return QString::fromStdString(minor.empty() ? major : major + "." + minor);
}

}  // namespace

QString ProgramCheckRefusal(const QString& path, const std::string& major, const std::string& minor,
                            platform::StopRequest* stop) {
  // More than any answer of ours: a program that writes on is not this one.
  constexpr qsizetype kLongestAnswer = 4096;
  QProcess process;
  process.setProgram(path);
  process.setArguments({QString::fromLatin1(platform::kVersionCheckArgument)});
  process.setWorkingDirectory(QFileInfo(path).absolutePath());
  // No display: the answer must come before any window could, and nothing may show on screen.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  // Everything the check starts inherits this mark, in whatever session or group it goes.
  const QByteArray mark = platform::NewProcessMark();
  environment.insert(QString::fromLatin1(platform::kProcessMarkVariable),
                     QString::fromLatin1(mark));
  process.setProcessEnvironment(environment);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // A process group of its own, so that a program that hangs is stopped with what it started;
  // and it ends with this program, should this one be killed meanwhile.
  const pid_t parent = ::getpid();
  process.setChildProcessModifier([parent] {
    ::setsid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
  });
  // Whatever way the check ends, nothing it started runs on: its group, and every process that
  // carries its mark (one that made a session of its own too).
  struct EndAll {
    QProcess& process;
    const QByteArray& mark;
    pid_t group = 0;
    ~EndAll() {
      if (group > 0) ::kill(-group, SIGKILL);
      platform::EndMarkedProcesses(mark);
      if (process.state() != QProcess::NotRunning) process.waitForFinished(-1);
    }
  } endAll{process, mark};

  QByteArray output;
  bool overlong = false;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
    output += process.readAllStandardOutput();
    if (output.size() > kLongestAnswer) {
      overlong = true;
      loop.quit();
    }
  });
  process.start();
  if (!process.waitForStarted(ProgramCheckTimeoutMs))
    return QStringLiteral("nie można uruchomić pobranego programu");
  endAll.group = pid_t(process.processId());
  limit.start(ProgramCheckTimeoutMs);
  if (process.state() != QProcess::NotRunning) {
    const platform::StopRequest::Hook hook(stop, [&loop] { loop.quit(); });
    if (!(stop && stop->Stopped()))
      loop.exec(stop ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  const bool stopped = stop && stop->Stopped();
  if (process.state() != QProcess::NotRunning) {
    ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(-1);
    if (stopped) return QStringLiteral("sprawdzenie pobranego programu zostało przerwane");
    if (!overlong) {
      return QStringLiteral(
          "pobrany program nie zakończył sprawdzenia w wyznaczonym czasie i został zatrzymany");
    }
  }
  // Stopped for what it wrote, not broken: it was no program that answers as this one.
  if (overlong) {
    return QStringLiteral(
        "pobrany program wypisał więcej, niż zawiera odpowiedź na sprawdzenie wersji, i został "
        "zatrzymany");
  }
  output += process.readAllStandardOutput();
  if (process.exitStatus() != QProcess::NormalExit)
    return QStringLiteral("pobrany program nie działa na tym komputerze (przerwał pracę)");
  if (process.exitCode() != 0) {
    return QStringLiteral("pobrany program nie działa na tym komputerze (kod zakończenia %1)")
        .arg(process.exitCode());
  }
  const std::optional<std::pair<int, int>> answered =
      platform::ReadVersionCheckAnswer(std::string_view(output.constData(), size_t(output.size())));
  if (!answered) return QStringLiteral("pobrany program nie podał swojej wersji");
  const std::optional<int32_t> announcedMajor = WholeNumber(major);
  const std::optional<int32_t> announcedMinor = WholeNumber(minor);
  if (announcedMajor != answered->first || (!minor.empty() && announcedMinor != answered->second)) {
    return QStringLiteral(
               "pobrany program ma wersję %1.%2, a plik vindargast.ini zapowiada wersję %3")
        .arg(answered->first)
        .arg(answered->second)
        .arg(AnnouncedText(major, minor));
  }
  return {};
}

}  // namespace online

namespace {

// The program update that runs: what the user's stop reaches.
platform::StopRequest* runningUpdate = nullptr;

// Whether the system knows of no connection; an unknown state, or a server on this machine,
// counts as online.
bool KnownOffline(const QString& base) {
  if (online::IsLoopback(base)) return false;
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return false;
  return QNetworkInformation::instance()->reachability() ==
         QNetworkInformation::Reachability::Disconnected;
}

// Makes a rename in the folder survive a power cut.
void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The download's progress in the progress window, shown at its first bytes; the bar's length is
// the one announced then.
void ShowProgress(DownloadProgress& progress, qint64 received, qint64 announced) {
  if (!progress.received) {
    progress.line = QStringLiteral("Pobieranie .....");
    progress.maximum = int(std::max<qint64>(announced, 0));
    Form2->show();
  }
  progress.received = received;
  progress.announced = announced;
  progress.value = int(std::min<qint64>(received, progress.maximum));
  Form2->ShowProgress(progress);
}

// What the progress window says once the download is over: what is being waited for, or (ended)
// nothing more, so that OK closes it.
void ShowStep(DownloadProgress& progress, const QString& line, bool ended) {
  if (!progress.received) return;
  progress.line = line;
  progress.ended = ended;
  Form2->ShowProgress(progress);
}

void ReportUnchanged(const QString& why) {
  platform::MessageBox(why + QStringLiteral("\nProgram nie został zmieniony."),
                       QString::fromLatin1(platform::kApplicationTitle), platform::Icon::Warning);
}

// Makes the downloaded program executable like the running one. Returns "" on success, else why
// not.
QString MakeExecutable(const QString& program, const QString& download) {
  const QFile::Permissions permissions =
      QFileInfo(program).permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  if (!QFile::setPermissions(download, permissions))
    return QStringLiteral("Nie można nadać plikowi %1 prawa uruchamiania.").arg(download);
  return {};
}

// Before this program ends for the new one: a design changed since its last save is offered to
// be saved. False when it must not end (the user cancelled, or the save did not happen).
bool DesignMayBeLeft(const online::ProgramUpdateHooks& hooks) {
  if (!Engine.ChangedSinceSaved()) return true;
  switch (platform::MessageBox(QStringLiteral("Projekt został zmieniony od ostatniego zapisu.\n"
                                              "Czy zapisać go przed uruchomieniem nowej wersji "
                                              "programu?"),
                               QStringLiteral("Pytanie"), platform::Icon::Question,
                               platform::Buttons::YesNoCancel)) {
    case platform::Answer::Yes:
      return hooks.saveDesign && hooks.saveDesign();
    case platform::Answer::No:
      return true;
    default:
      return false;
  }
}

QString HandoverFailure(platform::Handover handover) {
  switch (handover) {
    case platform::Handover::Crashed:
      return QStringLiteral(
          "nowa wersja przerwała pracę z powodu błędu, zanim otworzyła okno programu");
    case platform::Handover::Ended:
      return QStringLiteral("nowa wersja zakończyła pracę, zanim otworzyła okno programu");
    case platform::Handover::EndedBeforePlaced:
      return QStringLiteral(
          "nowa wersja zakończyła pracę, zanim została zainstalowana w miejsce obecnej");
    case platform::Handover::NoConfirmation:
      return QStringLiteral(
          "nowa wersja nie otworzyła okna programu w wyznaczonym czasie i została zatrzymana");
    default:
      return QStringLiteral("nie udało się uruchomić nowej wersji programu");
  }
}

// The program at address, checked (a whole program of this machine that, started here, answers
// as this program in the version the version file announced: its "wersja" and "minor"), started
// from its own file beside the program's, and put in place of the running one once it says that
// it runs; anything else, or the user's stop, leaves the running one and nothing of the download.
void DownloadProgramUpdate(const QString& address, const std::string& major,
                           const std::string& minor, const online::ProgramUpdateHooks& hooks,
                           platform::StopRequest& stop) {
  const QString program = online::RunningProgramPath();
  const QString folder = QFileInfo(program).absolutePath();
  DownloadProgress progress;
  // The program goes to a file of this copy's own as it arrives, and takes the name of the
  // download only when it came whole and is a program for this machine.
  online::ProgramDownload own(folder);
  const QString download = own.Path();
  QString fileError;
  online::FetchResult fetched = online::FetchPieces(
      address, QStringLiteral("Pobieranie"),
      [&progress](qint64 received, qint64 announced) {
        ShowProgress(progress, received, announced);
      },
      online::MaxProgramBytes,
      [&](const QByteArray& piece) {
        fileError = own.Write(piece);
        return fileError;
      },
      &stop);
  if (fetched.stopped) return;
  bool empty = false;
  if (fetched.ok) {
    if (own.Handle() < 0) {
      empty = true;
      fetched.reason = QStringLiteral("serwer przesłał pusty plik");
    } else {
      fetched.reason = online::CheckFileContent(own.Handle(), &online::ProgramFileRefusal);
    }
    fetched.refusedContent = !fetched.reason.isEmpty();
    if (!fetched.refusedContent) fileError = own.Place();
  }
  if (!fileError.isEmpty()) {
    fetched.fileFailed = true;
    fetched.reason = fileError;
  }
  fetched.ok = fetched.ok && !fetched.refusedContent && !fetched.fileFailed;
  const auto fail = [&](const QString& why) {
    own.Remove();
    ShowStep(progress, QStringLiteral("Pobieranie zakończone"), true);
    ReportUnchanged(why);
  };
  const auto refuse = [&](const QString& refusal) {
    fail(QStringLiteral("Nie można zainstalować pliku %1: %2.")
             .arg(online::FileNameOf(address), refusal));
  };
  if (!fetched.ok) {
    own.Remove();
    ShowStep(progress, QStringLiteral("Pobieranie zakończone"), true);
    if (fetched.fileFailed) return ReportUnchanged(fetched.reason);
    if (fetched.refusedContent && !empty)
      return ReportUnchanged(QStringLiteral("Nie można zainstalować pliku %1: %2.")
                                 .arg(online::FileNameOf(address), fetched.reason));
    return ReportUnchanged(online::FailureText(fetched, online::FileNameOf(address)));
  }
  QString failure = MakeExecutable(program, download);
  if (!failure.isEmpty()) return fail(failure);
  // Only a program that starts here and answers as this program in the announced version may
  // take the running one's place: a whole program of this machine's kind can still lack a library
  // or be another program altogether, and would then leave the user with none that starts.
  ShowStep(progress, QStringLiteral("Sprawdzanie pobranego programu ....."), false);
  const QString answer = online::ProgramCheckRefusal(download, major, minor, &stop);
  if (stop.Stopped()) return;
  if (!answer.isEmpty()) return refuse(answer);

  // The new program runs from its own file until it says that it runs; only then, and after the
  // user could save the design, does it take the program's file. Until then the program's file is
  // this one, whenever this program is killed.
  ShowStep(progress, QStringLiteral("Uruchamianie nowej wersji programu ....."), false);
  QString placeFailure;
  platform::HandoverRequest request;
  request.process = {download, {QStringLiteral("-r")}, folder};
  request.programFile = program;
  request.timeoutMs = online::ProgramStartTimeoutMs;
  request.stop = &stop;
  request.ask = [&hooks] { return DesignMayBeLeft(hooks); };
  request.takeOver = [&] {
    if (!own.Held() || ::rename(QFile::encodeName(download).constData(),
                                QFile::encodeName(program).constData()) != 0) {
      placeFailure =
          QStringLiteral("Nie można zastąpić pliku %1 plikiem %2.").arg(program, download);
      return false;
    }
    own.Keep();
    SyncFolder(folder);
    return true;
  };
  const platform::Handover handover = platform::StartConfirmed(request);
  if (handover == platform::Handover::Confirmed) {
    ShowStep(progress, QStringLiteral("Pobieranie zakończone"), true);
    online::QuitProgram();
    QApplication::beep();
    return;
  }
  if (handover == platform::Handover::Stopped && placeFailure.isEmpty()) {
    // Stopped by the user: nothing is left to show (the download goes with own).
    Form2->hide();
    return;
  }
  fail(!placeFailure.isEmpty() ? placeFailure
                               : QStringLiteral("Aktualizacja programu nie powiodła się: %1.")
                                     .arg(HandoverFailure(handover)));
}

}  // namespace

namespace online {

bool ProgramUpdateRunning() {
  return runningUpdate != nullptr;
}

void StopProgramUpdate() {
  if (runningUpdate) runningUpdate->Stop();
}

bool RefusedDuringProgramUpdate() {
  if (!runningUpdate) return false;
  platform::MessageBox(QStringLiteral("Trwa pobieranie aktualizacji programu."),
                       QStringLiteral("Informacja"), platform::Icon::Information);
  return true;
}

void UpdateProgram(const ProgramUpdateHooks& hooks) {
  if (RefusedDuringProgramUpdate()) return;
  const QString base = vendor::ServerAddress();
  const QString refusal = online::ProgramAddressRefusal(base);
  if (!refusal.isEmpty()) {
    platform::MessageBox(refusal, QStringLiteral("Informacja"), platform::Icon::Warning);
    return;
  }
  if (KnownOffline(base)) {
    platform::MessageBox(QStringLiteral("Nie można pobrać aktualizacji programu\nNie można "
                                        "uzyskać polączenia z internetem"),
                         QStringLiteral("Informacja"), platform::Icon::Warning);
    return;
  }
  // From here on the windows take input; closing the progress window, or the main window after
  // its question, stops the update, the version file's transfer too.
  platform::StopRequest stop;
  runningUpdate = &stop;
  Form2->StopOnClose(&stop);
  struct Over {
    ~Over() {
      runningUpdate = nullptr;
      if (Form2) Form2->StopOnClose(nullptr);
    }
  } over;
  DownloadProgress checking;
  checking.line = QStringLiteral("Sprawdzanie wersji programu na serwerze .....");
  Form2->ShowProgress(checking);
  Form2->show();
  // What is said once the check is over goes without the progress window, which has nothing
  // left to wait for until the program's download shows in it.
  const auto checked = [&stop, &checking] {
    checking.ended = true;
    Form2->ShowProgress(checking);
    Form2->hide();
    return !stop.Stopped();
  };
  const QString versionAddress = base + QString::fromLatin1(online::kVersionFilePath);
  if (!IsUrlAvailable(versionAddress, &stop)) {
    if (checked()) platform::PlainBox(QStringLiteral("Brak pliku z wersją programu!"));
    return;
  }
  if (hooks.status) hooks.status(base);
  const QString folder = QFileInfo(online::RunningProgramPath()).absolutePath();
  const QString versionFile = folder + QStringLiteral("/vindargast.ini");
  // A few lines of text: a larger answer is refused as it arrives and leaves nothing behind.
  const online::FetchResult fetched =
      online::FetchToFile(versionAddress, versionFile, QStringLiteral("Pobieranie"), {},
                          online::kMaxVersionFileBytes, {}, &stop);
  if (!checked()) return;
  if (!fetched.ok) {
    platform::PlainBox(online::FailureText(fetched, online::FileNameOf(versionFile)));
    return;
  }
  QFile file(versionFile);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray text = file.readAll();
  const std::string major = online::IniValue(text, "UPDATE", "wersja");
  const std::string minor = online::IniValue(text, "UPDATE", "minor");
  if (!online::IsNewerVersion(major, minor, Engine.VersionMajor, Engine.VersionMinor)) {
    platform::MessageBox(QStringLiteral("Obecnie na serwerze nie ma nowej wersji programu !!!"),
                         QStringLiteral("Informacja"), platform::Icon::Information);
    return;
  }
  DownloadProgramUpdate(base + QString::fromLatin1(online::kProgramPath), major, minor, hooks,
                        stop);
  if (stop.Stopped()) Form2->hide();
}

}  // namespace online
