#include "project/design_notice.h"

namespace project {

DesignNotice& DesignNotice::Instance() {
  // Kept for the whole run: windows connect to it from their creation to their end.
  static DesignNotice* notice = new DesignNotice;
  return *notice;
}

void DesignNotice::Tell(unsigned aspects) {
  if (holds_ > 0) {
    pending_ |= aspects;
    return;
  }
  emit Changed(aspects, QPrivateSignal());
}

DesignNotice::Hold::~Hold() {
  DesignNotice& notice = Instance();
  if (--notice.holds_ > 0 || notice.pending_ == 0) return;
  const unsigned aspects = notice.pending_;
  notice.pending_ = 0;
  emit notice.Changed(aspects, QPrivateSignal());
}

}  // namespace project
