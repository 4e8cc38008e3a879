// The user's acts on the catalogues' records, one operation each: the catalogue's own module
// checks and writes the record, its table and what is derived from the tables follow, and the
// notice says which catalogues changed. A refused act changes nothing and tells nothing; its
// refusal goes back to the window, which shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/catalogue_edit.h"

namespace acts {

// "Dodaj": a record of the texts as typed (columns 1 to the flag column - 1).
catalogue_edit::Result AddRecord(catalogue_edit::Catalogue catalogue,
                                 const catalogue_edit::Typed& typed);
// "Zmień": the typed texts over the user's record of the id (its list place first), for an
// insulation kind with the grid's cells over its thickness rows.
catalogue_edit::Result ChangeRecord(catalogue_edit::Catalogue catalogue, const std::string& id,
                                    int place, const catalogue_edit::Typed& typed,
                                    const std::vector<catalogue_edit::ThicknessCell>& cells = {});
// "Usuń": the user's record of the id, unless the design uses it.
catalogue_edit::Result DeleteRecord(catalogue_edit::Catalogue catalogue, const std::string& id,
                                    int place);
// The thickness window's "Dodaj": a kind's thickness priced, or added with its price.
catalogue_edit::Result PriceThickness(const catalogue_edit::ThicknessTyped& typed);
// A catalogue file replaced as a whole, read back: its table's records, and its column names for
// a catalogue that has them.
struct ReplacedCatalogue {
  CCatalogueTable CCatalogues::*table;
  CCatalogueTable records;
  std::vector<std::string> columnNames;
};
// The catalogue files were replaced as a whole (the catalogue update): their tables take the
// files' records, what is derived from the tables follows, and every window showing a catalogue
// follows.
void CataloguesReplaced(std::vector<ReplacedCatalogue> replaced);

}  // namespace acts
