#include "project/design_opened.h"

namespace project {

DesignOpenedNotice& DesignOpenedNotice::Instance() {
  // Kept for the whole run: windows connect to it from their creation to their end.
  static DesignOpenedNotice* notice = new DesignOpenedNotice;
  return *notice;
}

}  // namespace project
