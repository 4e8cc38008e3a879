// The one notice of the design: an operation that changes the design ends by saying which aspects
// of it changed, and every window that shows one of them refreshes itself from the design (if it
// is built). Windows never call each other to move a value or to make another show one. A change
// of the catalogues says which of them changed (bits of catalogue_edit::Catalogue), so that a
// window follows only the catalogues it shows.
#pragma once

#include <QObject>

namespace project {

enum Aspect : unsigned {
  kInputs = 1u << 0,
  kLocation = 1u << 1,
  kDevices = 1u << 2,
  kCostItems = 1u << 3,
  kHydraulics = 1u << 4,
  kPumpCost = 1u << 5,
  kCostSheet = 1u << 6,
  kResults = 1u << 7,
  kEcology = 1u << 8,
  kOpened = 1u << 9,
  kCatalogues = 1u << 10,
  kReportHeader = 1u << 11,
};

// Every catalogue: what a notice of kCatalogues that names none of them concerns (the update).
inline constexpr unsigned kEveryCatalogue = ~0u;

class DesignNotice : public QObject {
  Q_OBJECT

 public:
  static DesignNotice& Instance();

  // An operation of several steps (an open: the file, then the main window's inputs, then the
  // hydraulics) holds the notice: the windows react once, to the design it completes.
  class Hold {
   public:
    Hold() { ++Instance().holds_; }
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

 signals:
  // catalogues: the catalogues changed when aspects holds kCatalogues, else 0. Emitted by the
  // notice alone: a window listens to it, only an act of src/project tells it.
  void Changed(unsigned aspects, unsigned catalogues, QPrivateSignal);

 private:
  friend void Tell(unsigned aspects, unsigned catalogues);
  // Says that `aspects` changed, now, or when the outermost hold ends; with kCatalogues, which
  // catalogues changed (none named: every one).
  void Tell(unsigned aspects, unsigned catalogues = 0);

  int holds_ = 0;
  unsigned pending_ = 0;
  unsigned pendingCatalogues_ = 0;
};

// The design changed in `aspects`: every window showing them follows. The window folders, which
// see the design read-only (engine/vindargast2.h), do not see this either.
#ifndef VINDARGAST_DESIGN_VIEW
inline void Tell(unsigned aspects, unsigned catalogues = 0) {
  DesignNotice::Instance().Tell(aspects, catalogues);
}
#endif

}  // namespace project
