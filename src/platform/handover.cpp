#include "platform/handover.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <string>
#include <vector>

namespace platform {

namespace {

// The environment variable that names the socket's end in the started program.
const char* const kConfirmationVariable = "VINDARGAST_POTWIERDZENIE_STARTU";
const char kConfirmed = 'K';

int confirmationSocket = -1;

// Stops the program and whatever it started (its session's process group) and collects it.
void TakeOut(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

Handover Backend::StartConfirmed(const ProcessRequest& request, int timeoutMs) {
  return SystemStartConfirmed(request, timeoutMs);
}

Handover StartConfirmed(const QString& program, const QStringList& arguments,
                        const QString& workingFolder, int timeoutMs) {
  return CurrentBackend().StartConfirmed(ProcessRequest{program, arguments, workingFolder},
                                         timeoutMs);
}

Handover SystemStartConfirmed(const ProcessRequest& request, int timeoutMs) {
  int ends[2];
  // A socket rather than a pipe: a confirmation that comes too late must not kill its sender
  // (MSG_NOSIGNAL).
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return Handover::NotStarted;
  // Everything the child needs is made before the fork: between fork and exec a threaded
  // program may call only what is safe in a signal handler.
  const QByteArray program = QFile::encodeName(request.program);
  const QByteArray folder = QFile::encodeName(request.workingFolder);
  std::vector<QByteArray> argumentBytes{program};
  for (const QString& argument : request.arguments) argumentBytes.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& bytes : argumentBytes) argv.push_back(bytes.data());
  argv.push_back(nullptr);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kConfirmationVariable),
                     QString::fromStdString(std::to_string(ends[1])));
  std::vector<QByteArray> environmentBytes;
  for (const QString& entry : environment.toStringList())
    environmentBytes.push_back(entry.toLocal8Bit());
  std::vector<char*> envp;
  for (QByteArray& bytes : environmentBytes) envp.push_back(bytes.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    // A session of its own: it outlives this program, and a program that hangs is stopped with
    // all it started.
    ::setsid();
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
  {
    QEventLoop loop;
    QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
      char byte = 0;
      const ssize_t read = ::read(ends[0], &byte, 1);
      if (read < 0 && errno == EINTR) return;
      confirmed = read == 1 && byte == kConfirmed;
      closed = read <= 0;
      if (confirmed || closed) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  ::close(ends[0]);
  if (confirmed) return Handover::Confirmed;
  if (closed) {
    // Ended; a program that only closed the socket and runs on is taken out as one that said
    // nothing.
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 100 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; ++i)
      ::usleep(10000);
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
  if (value.isNull()) return;
  qunsetenv(kConfirmationVariable);
  bool ok = false;
  const int fd = value.toInt(&ok);
  struct stat st;
  // Only a socket this program was given: a stale number must not make it write elsewhere.
  if (!ok || fd < 0 || ::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) return;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  confirmationSocket = fd;
}

bool AwaitsStartConfirmation() {
  return confirmationSocket >= 0;
}

void ConfirmStart() {
  if (confirmationSocket < 0) return;
  const char byte = kConfirmed;
  while (::send(confirmationSocket, &byte, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
  }
  ::close(confirmationSocket);
  confirmationSocket = -1;
}

}  // namespace platform
