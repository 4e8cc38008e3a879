/*
 * Wraps each catalogue edit of catalogue_edit so that the design notice hears once which
 * catalogues changed, and passes the module's Result back untouched for the window to show. A
 * whole-file replacement instead swaps the tables directly, rebuilds what is derived from them and
 * tells every catalogue.
 */
#include "project/catalogue_acts.h"

#include <utility>

#include "engine/catalogue.h"
#include "engine/vindargast2.h"
#include "project/design_notice.h"

namespace acts {

namespace {

// The catalogues whose tables follow their files now, told once.
catalogue_edit::Result Told(catalogue_edit::Result result) {
  // A result that followed no catalogue tells nothing, so a refused edit reaches no window; a
  // nonzero value is passed on as the catalogue bits.
  if (result.followed != 0) project::Tell(project::kCatalogues, result.followed);
  return result;
}

}  // namespace

catalogue_edit::Result AddRecord(catalogue_edit::Catalogue catalogue,
                                 const catalogue_edit::Typed& typed) {
  return Told(catalogue_edit::Add(Catalogues, catalogue, typed));
}

catalogue_edit::Result ChangeRecord(catalogue_edit::Catalogue catalogue, const std::string& id,
                                    int place, const catalogue_edit::Typed& typed,
                                    const std::vector<catalogue_edit::ThicknessCell>& cells) {
  return Told(catalogue_edit::Change(Catalogues, catalogue, id, place, typed, cells));
}

catalogue_edit::Result DeleteRecord(catalogue_edit::Catalogue catalogue, const std::string& id,
                                    int place) {
  return Told(catalogue_edit::Delete(Catalogues, Engine, catalogue, id, place));
}

catalogue_edit::Result PriceThickness(const catalogue_edit::ThicknessTyped& typed) {
  return Told(catalogue_edit::PriceThickness(Catalogues, typed));
}

void CataloguesReplaced(std::vector<ReplacedCatalogue> replaced) {
  for (ReplacedCatalogue& catalogue : replaced) {
    // The member pointer picks which table of Catalogues takes the records; the column names move
    // only through the file entry of that same table that has them.
    Catalogues.*catalogue.table = std::move(catalogue.records);
    for (const CCatalogues::Entry& entry : CCatalogues::Files)
      if (entry.table == catalogue.table && entry.columnNames)
        Catalogues.*entry.columnNames = std::move(catalogue.columnNames);
  }
  // Rebuilt once, after every table is replaced, and before the notice is told.
  Catalogues.ComputeDeviceCount();
  Catalogues.BuildProducerLists();
  project::Tell(project::kCatalogues, project::kEveryCatalogue);
}

}  // namespace acts
