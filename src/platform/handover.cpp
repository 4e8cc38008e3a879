#include "platform/handover.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/stop_request.h"

namespace platform {

namespace {

// The environment variables that name the socket's end and the program's file in the started
// program.
const char* const kConfirmationVariable = "VINDARGAST_POTWIERDZENIE_STARTU";
const char* const kProgramFileVariable = "VINDARGAST_PLIK_PROGRAMU";
// The words: the started program runs; its file is in place; it no longer ends with the old one.
const char kConfirmed = 'K';
const char kPlaced = 'P';
const char kFree = 'F';

int confirmationSocket = -1;
QString handedProgramFile;  // from the program that started this one, until confirmed
QString programFile;        // once put in place

// Stops the program and whatever it started (its session's process group) and collects it.
void TakeOut(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void Send(int fd, char byte) {
  while (::send(fd, &byte, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
  }
}

// One byte from the socket, waiting at most timeoutMs (-1: as long as it takes); 0 when none came
// (the other end closed, or the time ran out).
char Receive(int fd, int timeoutMs) {
  pollfd ready{fd, POLLIN, 0};
  int polled;
  while ((polled = ::poll(&ready, 1, timeoutMs)) < 0 && errno == EINTR) {
  }
  if (polled <= 0) return 0;
  char byte = 0;
  ssize_t read;
  while ((read = ::read(fd, &byte, 1)) < 0 && errno == EINTR) {
  }
  return read == 1 ? byte : 0;
}

}  // namespace

Handover Backend::StartConfirmed(const HandoverRequest& request) {
  return SystemStartConfirmed(request);
}

Handover StartConfirmed(const HandoverRequest& request) {
  return CurrentBackend().StartConfirmed(request);
}

Handover SystemStartConfirmed(const HandoverRequest& request) {
  if (request.stop && request.stop->Stopped()) return Handover::Stopped;
  int ends[2];
  // A socket rather than a pipe: a confirmation that comes too late must not kill its sender
  // (MSG_NOSIGNAL).
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return Handover::NotStarted;
  // Everything the child needs is made before the fork: between fork and exec a threaded
  // program may call only what is safe in a signal handler.
  const ProcessRequest& process = request.process;
  const QByteArray program = QFile::encodeName(process.program);
  const QByteArray folder = QFile::encodeName(process.workingFolder);
  std::vector<QByteArray> argumentBytes{program};
  for (const QString& argument : process.arguments) argumentBytes.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& bytes : argumentBytes) argv.push_back(bytes.data());
  argv.push_back(nullptr);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kConfirmationVariable),
                     QString::fromStdString(std::to_string(ends[1])));
  if (!request.programFile.isEmpty())
    environment.insert(QString::fromLatin1(kProgramFileVariable), request.programFile);
  std::vector<QByteArray> environmentBytes;
  for (const QString& entry : environment.toStringList())
    environmentBytes.push_back(entry.toLocal8Bit());
  std::vector<char*> envp;
  for (QByteArray& bytes : environmentBytes) envp.push_back(bytes.data());
  envp.push_back(nullptr);

  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A session of its own: once in place it outlives this program, and a program that hangs is
    // stopped with all it started.
    ::setsid();
    // Until it is put in place it ends with this program: one killed while it waits must not
    // leave a new program running from a file that is not the program's.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) ::_exit(127);
    ::fcntl(ends[1], F_SETFD, 0);
    ::execve(program.constData(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    return Handover::NotStarted;
  }

  // The socket says it: a byte when the program confirms, its end when the program (and all that
  // inherited the socket) ended.
  bool confirmed = false;
  bool closed = false;
  bool stopped = false;
  {
    QEventLoop loop;
    QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
      if (confirmed || closed) return;
      char byte = 0;
      const ssize_t read = ::read(ends[0], &byte, 1);
      if (read < 0 && errno == EINTR) return;
      confirmed = read == 1 && byte == kConfirmed;
      closed = read <= 0;
      if (confirmed || closed) {
        notifier.setEnabled(false);
        loop.quit();
      }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(request.timeoutMs);
    const StopRequest::Hook hook(request.stop, [&] {
      stopped = true;
      loop.quit();
    });
    // The windows take input meanwhile: the progress window's close stops the wait.
    loop.exec();
    // A wait the application's end cut short (the main window closed) is no confirmation.
    stopped = stopped || (request.stop && request.stop->Stopped());
  }
  if (confirmed && !stopped) {
    // What is asked (a question, a file dialog) is answered while the program waits.
    const bool mayEnd = !request.ask || request.ask();
    // One that ended meanwhile is no program to put in place: the program's file stays as it is.
    if (mayEnd && !(request.stop && request.stop->Stopped()) &&
        ::waitpid(pid, nullptr, WNOHANG) == pid) {
      ::close(ends[0]);
      TakeOut(pid);
      return Handover::EndedBeforePlaced;
    }
    const bool placed = mayEnd && (!request.takeOver || request.takeOver());
    if (placed && !(request.stop && request.stop->Stopped())) {
      if (!request.programFile.isEmpty()) {
        Send(ends[0], kPlaced);
        // The program no longer ends with this one once it says so (kFree); this one ends only
        // then.
        Receive(ends[0], request.timeoutMs);
      }
      ::close(ends[0]);
      return Handover::Confirmed;
    }
    stopped = true;
  }
  ::close(ends[0]);
  if (stopped) {
    TakeOut(pid);
    return Handover::Stopped;
  }
  if (closed) {
    // Ended, as a rule; one that only closed the socket and runs on is taken out as one that said
    // nothing once the time is up.
    QDeadlineTimer left(request.timeoutMs);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && !left.hasExpired()) ::usleep(10000);
    if (ended == pid) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Handover::NotStarted;
      return WIFSIGNALED(status) ? Handover::Crashed : Handover::Ended;
    }
  }
  TakeOut(pid);
  return Handover::NoConfirmation;
}

void TakeStartConfirmation() {
  const QByteArray value = qgetenv(kConfirmationVariable);
  const QByteArray file = qgetenv(kProgramFileVariable);
  qunsetenv(kConfirmationVariable);
  qunsetenv(kProgramFileVariable);
  if (value.isNull()) return;
  bool ok = false;
  const int fd = value.toInt(&ok);
  struct stat st;
  // Only a socket this program was given: a stale number must not make it write elsewhere.
  if (!ok || fd < 0 || ::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) return;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  confirmationSocket = fd;
  handedProgramFile = QFile::decodeName(file);
}

bool AwaitsStartConfirmation() {
  return confirmationSocket >= 0;
}

bool ConfirmStart() {
  if (confirmationSocket < 0) return true;
  Send(confirmationSocket, kConfirmed);
  bool placed = true;
  if (!handedProgramFile.isEmpty()) {
    placed = Receive(confirmationSocket, -1) == kPlaced;
    if (placed) {
      ::prctl(PR_SET_PDEATHSIG, 0);
      Send(confirmationSocket, kFree);
      programFile = handedProgramFile;
    }
  }
  ::close(confirmationSocket);
  confirmationSocket = -1;
  return placed;
}

QString ProgramFilePath() {
  return programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
}

}  // namespace platform
