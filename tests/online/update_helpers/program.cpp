// Stand-ins for a downloaded program in the program update's tests, started for real by its
// version check. Built three ways:
// - plain: answers "Vindargast 2.13" as the program does, but only to the check argument alone,
//   started from its own folder, without a display; anything else ends with code 3;
// - HANG_AFTER_ANSWER: answers, then never ends;
// - NEEDS_LIBRARY: linked to a library that is not installed, so the system's loader refuses it
//   before it runs (exit code 127), as a program built for a newer system would be.
// Started with "-r", as the update hands over to it, the plain one ends with code 3, as a program
// that gives up at its start; and built
// - START_CRASHES: crashes (a release built wrongly);
// - START_HANGS: never ends and never says that it runs (a program waiting before its window);
// - START_HANGS_WITH_CHILD: the same, having started a program of its own that never ends either;
// - START_CONFIRMS: says that it runs, as the program does once its main window stands, waits
//   until the update has put it in place (and then no longer ends with it), and ends.
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef NEEDS_LIBRARY
int MissingLibraryValue();
#endif

namespace {

std::string Folder(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

bool StartedAsTheCheckExpects(int argc, char** argv) {
  char self[PATH_MAX] = {};
  char here[PATH_MAX] = {};
  if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0 || !::getcwd(here, sizeof here))
    return false;
  return argc == 2 && std::strcmp(argv[1], "--wersja") == 0 && Folder(self) == here &&
         !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
         !std::getenv("QT_QPA_PLATFORM");
}

// What the started program does.
int HandedOver() {
#if defined(START_CRASHES)
  const rlimit noCore{0, 0};  // a crash, not a core file on the test machine
  ::setrlimit(RLIMIT_CORE, &noCore);
  std::abort();
#elif defined(START_HANGS)
  for (;;) ::pause();
#elif defined(START_HANGS_WITH_CHILD)
  if (::fork() < 0) return 4;
  for (;;) ::pause();
#elif defined(START_CONFIRMS)
  const char* socket = std::getenv("VINDARGAST_POTWIERDZENIE_STARTU");
  if (!socket) return 5;
  const int fd = std::atoi(socket);
  if (::send(fd, "K", 1, MSG_NOSIGNAL) != 1) return 6;
  if (!std::getenv("VINDARGAST_PLIK_PROGRAMU")) return 0;
  char placed = 0;
  if (::read(fd, &placed, 1) != 1 || placed != 'P') return 7;
  ::prctl(PR_SET_PDEATHSIG, 0);
  return ::send(fd, "F", 1, MSG_NOSIGNAL) == 1 ? 0 : 6;
#else
  return 3;
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef NEEDS_LIBRARY
  if (MissingLibraryValue() != 0) return 4;
#endif
  if (argc == 2 && std::strcmp(argv[1], "-r") == 0) return HandedOver();
  if (!StartedAsTheCheckExpects(argc, argv)) return 3;
  std::fputs("Vindargast 2.13\n", stdout);
  std::fflush(stdout);
#ifdef HANG_AFTER_ANSWER
  for (;;) ::pause();
#endif
  return 0;
}
