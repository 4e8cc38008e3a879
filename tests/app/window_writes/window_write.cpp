// A window's writes of the design, each of which must not build in a window folder: the window
// folders see the design read-only and change it only through the acts of src/project. Built one
// case at a time (WINDOW_WRITE = the case's number) with the main window folder's own compile
// definitions; case 0 holds the reads, which must build, so that the others fail for their write
// alone. tests/app/CMakeLists.txt lists the cases with the error each must give.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "engine/vindargast2.h"
#include "project/design_notice.h"

namespace {

[[maybe_unused]] void SetPeople(CVindargast2& design) {
  design.LiczbaOsob = 3;
}

}  // namespace

int WindowWrite() {
#if WINDOW_WRITE == 0
  // Reads: the design, its devices and its report header as a window shows them.
  int people = Engine.LiczbaOsob;
  const CVindargast2& design = Engine;
  people += int(design.SelectedCollector->Cena);
  const auto& alias = Engine;
  people += int(alias.Report.texts[0].size());
  const CVindargast2* pointer = &Engine;
  people += pointer->LiczbaKolektorow;
  [&] { people += Engine.LiczbaZasobnikow; }();
  people += int(Engine.ChangedSinceSaved());
  people += int(Catalogues.CollectorCatalogue.Rows.size());
  return people;
#elif WINDOW_WRITE == 1
  Engine.LiczbaOsob = 3;  // a plain assignment
#elif WINDOW_WRITE == 2
  SetPeople(Engine);  // a helper's reference parameter
#elif WINDOW_WRITE == 3
  [&design = Engine] { design.LiczbaOsob = 3; }();  // a lambda's capture by reference
#elif WINDOW_WRITE == 4
  std::ref(Engine).get().LiczbaOsob = 3;  // std::ref
#elif WINDOW_WRITE == 5
  int32_t CVindargast2::*member = &CVindargast2::LiczbaOsob;  // a member pointer
  Engine.*member = 3;
#elif WINDOW_WRITE == 6
  ReportHeader other;
  std::swap(Engine.Report, other);  // std::swap
#elif WINDOW_WRITE == 7
  std::fill(std::begin(Engine.Report.texts), std::end(Engine.Report.texts), "");  // std::fill
#elif WINDOW_WRITE == 8
  auto&& alias = Engine;  // a forwarding alias
  alias.LiczbaOsob = 3;
#elif WINDOW_WRITE == 9
  CVindargast2& alias{Engine};  // a brace-initialised alias
  alias.LiczbaOsob = 3;
#elif WINDOW_WRITE == 10
  CVindargast2* const pointer = &Engine;  // a T* const pointer
  pointer->LiczbaOsob = 3;
#elif WINDOW_WRITE == 11
  Engine.Report.texts.fill("");  // a container's own method
#elif WINDOW_WRITE == 12
  Engine.SelectedCollector->Cena = 1;  // a device the design owns
#elif WINDOW_WRITE == 13
  Engine.StartFittings();  // an operation of the design called from a window
#elif WINDOW_WRITE == 14
  project::Tell(project::kInputs);  // the notice told by a window
#elif WINDOW_WRITE == 15
  emit project::DesignNotice::Instance().Changed(project::kInputs, 0u);  // the notice's signal
#elif WINDOW_WRITE == 16
  project::DesignNotice::Instance().Tell(project::kInputs);
#elif WINDOW_WRITE == 17
  *Engine.SelectedTank = CZasobnik();  // a device the design owns, replaced whole
#elif WINDOW_WRITE == 18
  Catalogues.CollectorCatalogue.Rows.clear();  // a catalogue table, past the catalogue's acts
#elif WINDOW_WRITE == 19
  Catalogues.BuildProducerLists();  // what follows the tables, run by a window
#endif
  return 0;
}
