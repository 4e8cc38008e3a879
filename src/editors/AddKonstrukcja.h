// The mounting-structure catalogue editor ("Dane/konstrukcje.xml"), shown modally.
#pragma once

#include "editors/editor_frame.h"
#include "ui_AddKonstrukcja.h"

// Keeps no state of its own; its columns, buttons and commands are bound in BuildForm onto the
// template catalogue frame.
class TWinAddKonstrukcja : public CatalogueEditor<Ui::TWinAddKonstrukcja> {
 public:
  explicit TWinAddKonstrukcja(QWidget* parent = nullptr);

  void FormCreate();
  void FormShow() override;

 protected:
  void BuildForm() override;
};
