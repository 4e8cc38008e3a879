/*
 * Saves the design through Engine's writer; true on a positive return.
 */
#include "project/file_acts.h"

#include "engine/vindargast2.h"

namespace acts {

bool SaveProject(const std::string& path, std::string* why) {
  return Engine.WriteProjectFile(path, why) > 0;
}

}  // namespace acts
