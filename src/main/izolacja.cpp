#include "main/izolacja.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "app/windows.h"
#include "editors/AddIzolacja.h"
#include "editors/AddKonstrukcja.h"
#include "engine/choices.h"
#include "engine/cost_limit.h"
#include "engine/insulation_cost.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/number_format.h"
#include "project/acts.h"
#include "project/design_notice.h"

namespace {

constexpr int kDiameterRow = 5;

// The grid draws its own cells; the first cell of its current row carries a red frame.
class CurrentRowFrame : public QStyledItemDelegate {
 public:
  explicit CurrentRowFrame(QTableWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != 0 || index.row() != grid_->currentRow()) return;
    painter->save();
    painter->setPen(QPen(QColor(255, 0, 0), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
  }

 private:
  QTableWidget* grid_;
};

// Row 0 holds the grid's headings, a fixed row: it takes no current cell (its cells are not
// enabled, so neither the arrows nor a click nor the focus coming in make it current), and a step
// from no current cell lands on the thicknesses (Qt's grid would go to the heading's cell first).
class HeadingRowSkip : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* grid = qobject_cast<QTableWidget*>(watched);
    if (!grid || event->type() != QEvent::KeyPress || grid->currentRow() >= 1 ||
        grid->rowCount() < 2)
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    const int column = std::max(grid->currentColumn(), 0);
    switch (key->key()) {
      case Qt::Key_Down:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
        grid->setCurrentCell(1, column);
        return true;
      case Qt::Key_End:
        grid->setCurrentCell(grid->rowCount() - 1, column);
        return true;
      default:
        return false;
    }
  }
};

// A cost as an amount in zł and grosze (148.37, where four digits made 148.40 of it).
QString Money(float value) {
  return QString::fromStdString(MoneyText(value, DotFormatSettings));
}

QString Millimetres(float thickness) {
  return QString::fromStdString(General15(thickness) + " [mm]");
}

}  // namespace

TWinIzolacja::TWinIzolacja(QWidget* parent) : TSelectionWindow(parent) {
  insulation_ = MakePanel(Engine.SelectedInsulation.get(), Catalogues.InsulationCatalogue, 4,
                          {&CIzolacja::StronaProducenta});
  structure_ = MakePanel(Engine.SelectedStructure.get(), Catalogues.StructureCatalogue, 2,
                         {&CKonstrukcjaWsporcza::StronaProducenta});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
  // The parameter grid shows the pipe diameter as the main window's list does.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) {
                      if (aspects & project::kInputs) ShowDiameterCell(Diameter());
                    });
}

void TWinIzolacja::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborIzolacji, "       -- wybierz rodzaj izolacji --");
  PrepareCombo(ui().ComboWyborKonstrukcji, "  -- wybierz rodzaj konstrukcji wsporczej --");
  insulation_.Attach(ui().ComboWyborIzolacji, ui().TabelaIzolacja, ui().Opis1, {ui().StaticText8});
  structure_.Attach(ui().ComboWyborKonstrukcji, ui().TabelaKonstrukcji, ui().Opis2,
                    {ui().StaticText11});
  platform::Connect(ui().ComboWyborIzolacji, &QComboBox::activated, this,
                    &TWinIzolacja::ComboWyborIzolacjiSelect);
  platform::Connect(ui().ComboWyborKonstrukcji, &QComboBox::activated, this,
                    &TWinIzolacja::ComboWyborKonstrukcjiSelect);
  // A thickness is chosen by moving to its cell with the keys or by clicking it, also when the
  // cell is already the current one.
  for (QTableWidget* grid : {ui().StringGrid1, ui().StringGrid2}) {
    const auto select = [this, grid](int row, int col) {
      grid == ui().StringGrid1 ? StringGrid1SelectCell(col, row) : StringGrid2SelectCell(col, row);
    };
    platform::Connect(grid, &QTableWidget::currentCellChanged, this, select);
    platform::Connect(grid, &QTableWidget::cellClicked, this, select);
  }
  ConnectButtons(this);
  platform::Connect(ui().BitBtn4, &QPushButton::clicked, this, &TWinIzolacja::BitBtn4Click);
  ConnectLink(ui().StaticText8, [this] { StaticText8Click(); });
  ConnectLink(ui().StaticText11, [this] { StaticText11Click(); });
}

void TWinIzolacja::FormCreate() {
  Later([this] {
    SetUpGrid(ui().TabelaIzolacja, {172, 228},
              {"Producent", "Współczynnik przenikania ciepła", "Materiał", "Symbol/Producent",
               "Dopuszczalna temperatura pracy", "Średnica"});
    // Its first row is a heading, broken into lines within the cell.
    PaintCells(ui().TabelaIzolacja, OddRows(kLightBlue), 1);
    // A long producer's name or material reads whole on more lines.
    FitRowsToTexts(ui().TabelaIzolacja, 18);
    const QColor fixed = palette().color(QPalette::Button);
    for (QTableWidget* grid : {ui().StringGrid1, ui().StringGrid2}) {
      grid->setColumnWidth(0, 90);
      grid->setColumnWidth(1, 90);
      grid->verticalHeader()->setMinimumSectionSize(1);
      grid->verticalHeader()->setDefaultSectionSize(18);
      grid->setItemDelegate(new CurrentRowFrame(grid));
      platform::SetCell(grid, 0, 0, "Grubość");
      platform::SetCell(grid, 1, 0, "Cena");
      for (int col = 0; col < 2; ++col) {
        grid->item(0, col)->setBackground(fixed);
        // Not greyed as a disabled cell would be: a heading reads as the form's texts.
        grid->item(0, col)->setForeground(palette().color(QPalette::ButtonText));
        grid->item(0, col)->setFlags(Qt::NoItemFlags);
      }
      grid->installEventFilter(new HeadingRowSkip(grid));
    }
  });
  ShowDiameterCell(Diameter() + " [mm]");

  // The start took the first kind with its start costs (start::StartInsulation) and the first
  // structure's record: the window shows them.
  if (CreatePanel(insulation_, 0)) {
    const Thicknesses listed = ListedThicknesses(Engine.SelectedInsulation->ID);
    Later([this, listed] { ShowThicknesses(listed, true); });
    if (Engine.Izolacja == 1)
      Later([this, chosen = ChosenThicknesses()] { ShowChosenThicknesses(chosen); });
  }

  Later([this] {
    SetUpGrid(ui().TabelaKonstrukcji, {160, 225},
              {"Producent lub dystrybutor", "Producent-Model", "Liczba kolektorow", "Typ kolektora",
               "Nachylenie", "Nośność", "Montaż na ścianie", "Typ pokrycia dachu", "Cena netto"});
  });
  CreatePanel(structure_, 0);
}

void TWinIzolacja::ComboWyborIzolacjiSelect() {
  const int row = PickedRow(insulation_);
  if (row < 0 || !acts::PickInsulation(row, Notifier)) return;
  ShowDevice(insulation_, *insulation_.device);
  const CIzolacja& insulation = *Engine.SelectedInsulation;
  if (ListThicknesses(insulation.ID, true) > 0) {
    SetStatusText(QString::fromStdString("Wybrano Izolację: " + insulation.Model));
  } else {
    platform::MessageBox(
        "Wybrany rodzaj izolacji nie posiada \nżadnych grubości dla ustawionej wielkości "
        "średnicy\nSpróbuj zminić wielkośc średnicy albo rodzaj izolacji",
        "Komunikat", platform::Icon::Warning);
  }
  ShowChosenThicknesses(ChosenThicknesses());
}

void TWinIzolacja::StringGrid1SelectCell(int, int row) {
  ChooseThickness(true, row);
}

void TWinIzolacja::StringGrid2SelectCell(int, int row) {
  ChooseThickness(false, row);
}

void TWinIzolacja::ChooseThickness(bool outdoor, int row) {
  QTableWidget* grid = outdoor ? ui().StringGrid1 : ui().StringGrid2;
  // Row 0 holds the headings; an empty row offers nothing.
  if (row < 1 || row >= grid->rowCount() || platform::Cell(grid, 0, row).isEmpty() ||
      platform::Cell(grid, 1, row).isEmpty())
    return;
  const float price = ReadFloat(platform::Cell(grid, 1, row).toStdString());
  const float thickness = ReadFloat(platform::Cell(grid, 0, row).toStdString());
  // The design takes the price per metre; the cost follows from it and the pipe length.
  if (const auto refused = acts::PickInsulationThickness(outdoor, thickness, price)) {
    const InsulationCosts& costs = *refused;
    const double product = outdoor ? costs.Outdoor : costs.Indoor;
    const float length =
        outdoor ? Engine.DlugoscPrzewodowNaZewnatrz : Engine.DlugoscPrzewodowWewnatrz;
    const std::string group =
        outdoor ? "Wybór grubości izolacji na zewnątrz" : "Wybór grubości izolacji wewnątrz";
    platform::MessageBox(
        QString::fromStdString(
            FloatHolds(product) ? "Koszt izolacji (" + GeneralText(costs.Total, 6, 2) +
                                      " zł) jest zbyt duży do obliczenia: popraw ceny grubości."
                                : TooLargeProduct(group, "długość przewodów",
                                                  GeneralText(length, 6, 2) + " m", "cena", price)),
        "Uwaga", platform::Icon::Warning);
    return;
  }
  ShowChosenThicknesses(ChosenThicknesses());
  grid->viewport()->update();
}

void TWinIzolacja::ComboWyborKonstrukcjiSelect() {
  // The structure is the cost item "other" only.
  if (!ChooseCostDevice(structure_, acts::Device::kStructure)) return;
  SetStatusText(
      QString::fromStdString("Wybrano konstrukcję wsporczą: " + Engine.SelectedStructure->Model));
}

void TWinIzolacja::FormShow() {
  const bool showDevices = ShowsEngineDevices() && Engine.SelectedInsulation->ID > 0;
  ShowPanel(insulation_, showDevices);
  ShowPanel(structure_, showDevices);
  if (showDevices) ListThicknesses(Engine.SelectedInsulation->ID, false);
  // The thicknesses the compute and the report use, with their costs: a project, a set or the
  // defaults may have brought others than the labels named at the creation or the last choice.
  ShowChosenThicknesses(ChosenThicknesses());
  ShowDiameterCell(Diameter() + " [mm]");
  // The design's pipe lengths, which the thicknesses are priced for.
  ui().Label3->setText(QString::fromStdString(General15(Engine.DlugoscPrzewodowNaZewnatrz)) +
                       QStringLiteral(" [m]"));
  ui().Label4->setText(QString::fromStdString(General15(Engine.DlugoscPrzewodowWewnatrz)) +
                       QStringLiteral(" [m]"));
}

void TWinIzolacja::BitBtn1Click() {
  if (Engine.OutdoorInsulationThickness == 0 && Engine.IndoorInsulationThickness == 0) {
    platform::MessageBox("Nie zaznaczyłeś grubości dla wybranej izolacji !!!", "Ostrzeżenie",
                         platform::Icon::Warning);
    return;
  }
  accept();
}

void TWinIzolacja::BitBtn3Click() {
  ShowEditor(WinAddIzolacja, true);
}

void TWinIzolacja::BitBtn4Click() {
  ShowEditor(WinAddKonstrukcja, true);
}

int TWinIzolacja::ListThicknesses(int32_t kind, bool fitHeight) {
  const Thicknesses listed = ListedThicknesses(kind);
  ShowThicknesses(listed, fitHeight);
  return int(listed.size());
}

TWinIzolacja::Thicknesses TWinIzolacja::ListedThicknesses(int32_t kind) {
  return ThicknessesOf(Catalogues.ThicknessCatalogue, kind, Diameter().toStdString());
}

void TWinIzolacja::ShowThicknesses(const Thicknesses& listed, bool fitHeight) {
  const int n = int(listed.size());
  for (QTableWidget* grid : {ui().StringGrid1, ui().StringGrid2}) {
    // Rebuilding the list is no choice of a thickness.
    const QSignalBlocker blocker(grid);
    grid->setRowCount(n + 1);
    for (int j = 0; j < n; ++j) {
      platform::SetCell(grid, 0, j + 1, listed[size_t(j)].thickness);
      platform::SetCell(grid, 1, j + 1, listed[size_t(j)].price);
      grid->setRowHeight(j + 1, 18);
    }
    // No row of the new list is chosen yet.
    grid->setCurrentCell(-1, -1);
    if (fitHeight) grid->setFixedHeight(19 * n + 20);
    grid->viewport()->update();
  }
}

TWinIzolacja::Chosen TWinIzolacja::ChosenThicknesses() {
  const CIzolacja& insulation = *Engine.SelectedInsulation;
  return {Engine.OutdoorInsulationThickness, Engine.IndoorInsulationThickness,
          insulation.CenaIzolacjiZew,        insulation.CenaIzolacjiWew,
          Engine.OutdoorInsulationUnpriced,  Engine.IndoorInsulationUnpriced};
}

void TWinIzolacja::ShowChosenThicknesses(const Chosen& chosen) {
  ui().Label5->setText(Millimetres(chosen.outdoor));
  ui().Label6->setText(Millimetres(chosen.indoor));
  ui().Label1->setText(chosen.outdoorUnpriced ? QStringLiteral("b/d") : Money(chosen.outdoorCost));
  ui().Label2->setText(chosen.indoorUnpriced ? QStringLiteral("b/d") : Money(chosen.indoorCost));
}

QString TWinIzolacja::Diameter() {
  return QString::fromStdString(Engine.PipeDiameterText);
}

void TWinIzolacja::ShowDiameterCell(const QString& text) {
  Later([this, text] { platform::SetCell(ui().TabelaIzolacja, 1, kDiameterRow, text); });
}
