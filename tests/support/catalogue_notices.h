// The notices of changed catalogues told while one of these lives: for each, the catalogues it
// named (bits of catalogue_edit::Catalogue).
#pragma once

#include <QObject>
#include <vector>

#include "project/design_notice.h"

class CatalogueNotices {
 public:
  CatalogueNotices() {
    connection_ =
        QObject::connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed,
                         [this](unsigned aspects, unsigned catalogues) {
                           if (aspects & project::kCatalogues) told.push_back(catalogues);
                         });
  }
  ~CatalogueNotices() { QObject::disconnect(connection_); }
  CatalogueNotices(const CatalogueNotices&) = delete;
  CatalogueNotices& operator=(const CatalogueNotices&) = delete;

  std::vector<unsigned> told;

 private:
  QMetaObject::Connection connection_;
};
