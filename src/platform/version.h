// The program's version, taken from project(... VERSION ...) of the build.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

struct ProgramVersion {
  int Major;
  int Minor;
  int Release;
  int Build;
  QString Text;       // as the build declares it, e.g. "2.0.0"
  QString ShortText;  // major and minor, e.g. "2.0": the window caption shows "Vindargast 2.0"
};

const ProgramVersion& Version();

// The program update starts a downloaded program with this one argument before it lets it take
// the running program's place; the program answers on its standard output and ends, before its
// application object and any start-up work.
inline constexpr const char* kVersionCheckArgument = "--wersja";

// The answer: one line, "Vindargast " and the major and minor version, e.g. "Vindargast 2.0\n".
// Made without Qt, so that it can be given before anything else of the program runs.
std::string VersionCheckAnswer();

// The major and minor version of an answer, or nothing when the output is no such answer.
std::optional<std::pair<int, int>> ReadVersionCheckAnswer(std::string_view output);

}  // namespace platform
