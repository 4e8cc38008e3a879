// The saves of the design, acts like any other: the window names the file, the act writes it.
#pragma once

#include <string>

namespace acts {

// "Zapisz projekt" and the default settings: writes the design to `path` whole or not at all,
// and the design remembers what it wrote as saved. False, with the reason, when nothing was
// written.
bool SaveProject(const std::string& path, std::string* why);

}  // namespace acts
