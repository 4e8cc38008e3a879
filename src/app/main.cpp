// Vindargast: design of solar thermal installations.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "platform/version.h"

int main(int argc, char** argv) {
  // Asked by the program update of a running Vindargast whether this file is a program that
  // starts here: answered before anything else, so it needs no display and changes no file.
  if (argc == 2 && std::strcmp(argv[1], platform::kVersionCheckArgument) == 0) {
    const std::string answer = platform::VersionCheckAnswer();
    return std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
  }
  return startup::Run(argc, argv);
}
