// The solar-collector catalogue editor ("Dane/kolektor.xml"), shown modeless.
#pragma once

#include "editors/editor_frame.h"
#include "ui_AddKolektor.h"

class TWinAddKolektor : public CatalogueEditor<Ui::TWinAddKolektor> {
 public:
  explicit TWinAddKolektor(QWidget* parent = nullptr);

  void FormCreate();
  void FormShow() override;

 protected:
  void BuildForm() override;
};
