// The report's page header as the user typed it in the report window, and whether the project
// file remembers each text. Part of the design: a project file gives it and keeps it, and the
// report prints it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

struct ReportHeader {
  // The project's name, the designer, the location, the web page, the e-mail and the phone.
  static constexpr size_t kFields = 6;
  std::array<std::string, kFields> texts;
  // As the report window's form starts: the name and the location are not remembered.
  std::array<bool, kFields> remembered{false, true, false, true, true, true};

  // The text a project file keeps for field i: the text when it is remembered and not empty.
  bool Kept(size_t i) const { return remembered[i] && !texts[i].empty(); }

  // The user's text of field i, and whether the file remembers it; an i past the fields changes
  // nothing. Whether the header changed.
  bool Type(size_t i, const std::string& text) {
    if (i >= kFields || texts[i] == text) return false;
    texts[i] = text;
    return true;
  }
  bool Remember(size_t i, bool on) {
    if (i >= kFields || remembered[i] == on) return false;
    remembered[i] = on;
    return true;
  }
};
