// The producer catalogue editor ("Dane/producenci.xml"), shown modally. Its acts keep the producer
// table and the producer lists, from which the device editors take their producers, equal to the
// file; the device editors follow the notice of the producers.
#pragma once

#include "editors/editor_frame.h"
#include "ui_AddProducent.h"

class TWinAddProducent : public CatalogueEditor<Ui::TWinAddProducent> {
 public:
  explicit TWinAddProducent(QWidget* parent = nullptr);

  void FormCreate();

 protected:
  void BuildForm() override;
  QString DeleteQuestion() const override;
};
