/*
 * Builds the program's version once from the build's macros, and writes and reads the version
 * check's one-line answer: kAnswerLead, then major and minor, e.g. "2.0".
 */
#include "platform/version.h"

#include <charconv>

#include "platform/version_info.h"

namespace platform {

const ProgramVersion& Version() {
  // Built on the first call, and every later call returns the same object.
  static const ProgramVersion version{VINDARGAST_VERSION_MAJOR,
                                      VINDARGAST_VERSION_MINOR,
                                      VINDARGAST_VERSION_RELEASE,
                                      VINDARGAST_VERSION_BUILD,
                                      QString::fromLatin1(VINDARGAST_VERSION_TEXT),
                                      QString::fromLatin1(VINDARGAST_VERSION_SHORT_TEXT)};
  return version;
}

namespace {
constexpr std::string_view kAnswerLead = "Vindargast ";
}

std::string VersionCheckAnswer() {
  return std::string(kAnswerLead) + VINDARGAST_VERSION_SHORT_TEXT + "\n";
}

std::optional<std::pair<int, int>> ReadVersionCheckAnswer(std::string_view output) {
  // Output shorter than kAnswerLead, or not starting with it, is refused.
  if (output.substr(0, kAnswerLead.size()) != kAnswerLead) return std::nullopt;
  output.remove_prefix(kAnswerLead.size());
  // Only one trailing '\n' is dropped, so "\r\n" leaves a character and the parse fails.
  if (!output.empty() && output.back() == '\n') output.remove_suffix(1);
  const auto number = [&output](int& value) {
    // A leading digit is required because from_chars would also accept a minus sign.
    if (output.empty() || output.front() < '0' || output.front() > '9') return false;
    const auto [end, error] = std::from_chars(output.data(), output.data() + output.size(), value);
    // A value too large for int gives an error and is refused.
    if (error != std::errc()) return false;
    output.remove_prefix(size_t(end - output.data()));
    return true;
  };
  std::pair<int, int> version;
  if (!number(version.first) || output.empty() || output.front() != '.') return std::nullopt;
  output.remove_prefix(1);
  // Anything after the minor number is refused, e.g. for "2.0.1" the ".1" is left over.
  if (!number(version.second) || !output.empty()) return std::nullopt;
  return version;
}

}  // namespace platform
