// The storage-tank catalogue editor ("Dane/zasobnik.xml"), shown modeless.
#pragma once

#include "editors/editor_frame.h"
#include "ui_AddZasobnik.h"

class TWinAddZasobnik : public CatalogueEditor<Ui::TWinAddZasobnik> {
 public:
  explicit TWinAddZasobnik(QWidget* parent = nullptr);

  void FormCreate();
  void FormShow() override;

 protected:
  void BuildForm() override;
};
