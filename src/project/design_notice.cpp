#include "project/design_notice.h"

namespace project {

DesignNotice& DesignNotice::Instance() {
  // Kept for the whole run: windows connect to it from their creation to their end.
  static DesignNotice* notice = new DesignNotice;
  return *notice;
}

void DesignNotice::Tell(unsigned aspects, unsigned catalogues) {
  if (!(aspects & kCatalogues))
    catalogues = 0;
  else if (catalogues == 0)
    catalogues = kEveryCatalogue;
  if (holds_ > 0) {
    pending_ |= aspects;
    pendingCatalogues_ |= catalogues;
    return;
  }
  emit Changed(aspects, catalogues, QPrivateSignal());
}

DesignNotice::Hold::~Hold() {
  DesignNotice& notice = Instance();
  if (--notice.holds_ > 0 || notice.pending_ == 0) return;
  const unsigned aspects = notice.pending_;
  const unsigned catalogues = notice.pendingCatalogues_;
  notice.pending_ = 0;
  notice.pendingCatalogues_ = 0;
  emit notice.Changed(aspects, catalogues, QPrivateSignal());
}

}  // namespace project
