// A stand-in for the program in tools/run's tests. Started plainly, it hands over to its updated
// self as the program update does: the program's file started detached with "-r", and this one
// ending once that one runs. Started with "-r", it writes "przekazano.txt", waits until the test
// lets it go (a file "dalej" in its folder), then writes to "baza.txt" whether the producers'
// database named by VINDARGAST_DB answers on its socket ("tak" or "nie"), and ends.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

int HandOver() {
  char self[PATH_MAX] = {};
  if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 2;
  int started[2];
  if (::pipe2(started, O_CLOEXEC) != 0) return 2;
  const pid_t child = ::fork();
  if (child < 0) return 2;
  if (child == 0) {
    ::setsid();
    if (::fork() == 0) {
      ::close(started[0]);
      ::execl(self, self, "-r", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::_exit(0);
  }
  ::close(started[1]);
  ::waitpid(child, nullptr, 0);
  // The pipe closes when the new program has replaced the forked copy.
  char byte;
  while (::read(started[0], &byte, 1) > 0) {
  }
  return 0;
}

bool DatabaseAnswers() {
  const char* connection = std::getenv("VINDARGAST_DB");
  if (!connection) return false;
  const std::string text = connection;
  const size_t at = text.find("SOCKET=");
  if (at == std::string::npos) return false;
  const std::string socketPath = text.substr(at + 7, text.find(';', at) - at - 7);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // The server greets a client first.
  char greeting[16];
  const bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::read(fd, greeting, sizeof greeting) > 0;
  ::close(fd);
  return answers;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return HandOver();
  if (argc != 2 || std::strcmp(argv[1], "-r") != 0) return 3;
  std::ofstream("przekazano.txt") << ::getpid() << "\n";
  for (int i = 0; i < 6000 && ::access("dalej", F_OK) != 0; ++i) ::usleep(50000);
  const bool answers = DatabaseAnswers();
  std::ofstream("baza.txt") << (answers ? "tak" : "nie") << "\n";
  return 0;
}
