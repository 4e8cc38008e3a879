// Stand-ins for a downloaded program that leaves something behind, started for real by the
// program update. Built two ways:
// - CHECK_LEAVES_CHILDREN: to the version check it starts a child in its own group and one in a
//   session of its own, both waiting without end, and then, as VINDARGAST_TEST_CHECK says,
//   answers "Vindargast 2.13" and ends ("" or unset), never ends ("hang"), or writes without end
//   ("write");
// - CONFIRMS_THEN_ENDS: answers the version check as the program does, and started with "-r"
//   says that it runs and ends at once, before the update could put it in place.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void WaitForever() {
  for (;;) ::pause();
}

// Children that outlive the check unless it ends them: one in the check's group, and one that
// leaves the group for a session of its own.
void LeaveChildren() {
  if (::fork() == 0) WaitForever();
  if (::fork() == 0) {
    ::setsid();
    if (::fork() == 0) WaitForever();
    WaitForever();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 3;
  if (std::strcmp(argv[1], "-r") == 0) {
#ifdef CONFIRMS_THEN_ENDS
    const char* socket = std::getenv("VINDARGAST_POTWIERDZENIE_STARTU");
    if (!socket) return 5;
    return ::send(std::atoi(socket), "K", 1, MSG_NOSIGNAL) == 1 ? 0 : 6;
#else
    return 3;
#endif
  }
  if (std::strcmp(argv[1], "--wersja") != 0) return 3;
#ifdef CHECK_LEAVES_CHILDREN
  LeaveChildren();
  const char* mode = std::getenv("VINDARGAST_TEST_CHECK");
  const std::string how = mode ? mode : "";
  if (how == "hang") WaitForever();
  if (how == "write") {
    for (;;) std::fputs("Vindargast 2.13 Vindargast 2.13 Vindargast 2.13\n", stdout);
  }
#endif
  std::fputs("Vindargast 2.13\n", stdout);
  std::fflush(stdout);
  return 0;
}
