#include "economics/Armatura.h"

#include <QShowEvent>
#include <optional>
#include <utility>

#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/koszt.h"
#include "engine/design_error.h"
#include "engine/fittings_sheet.h"
#include "engine/numtext.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/cost_acts.h"
#include "project/design_notice.h"

using economics::IntText;
using economics::ReadFloat;
using economics::ReadInt;
using economics::SetText;

// The fitting pictures live in this static library: their resource is registered before the
// form asks for one. Q_INIT_RESOURCE declares its function where it stands: at global scope here.
static void RegisterFittingsResource() {
  Q_INIT_RESOURCE(fittings);
}

namespace {

const char* const kUnitRangeMessage = "Zakres danych możliwy do wprowadzenie to [1,1000]";
const char* const kMixedSumMessage =
    "Suma kolektorów w połączeniu mieszanym\nnie może być większa od wybranej liczby kolektorów";
const char* const kMixedCountMessage =
    "Liczba kolektorów w połączeniu mieszanym\nnie może być większa od wybranej liczby kolektorów";

void Warn(const char* text) {
  platform::MessageBox(QString::fromUtf8(text), QStringLiteral("Uwaga"), platform::Icon::Warning);
}

// The fittings' price, in zł and grosze, while the cost item is that price; none while the cost
// item is one typed in the cost window; "b/d" while the fittings give no price. Before any
// fittings were typed or read, the sum as it stands.
std::optional<std::string> FittingsSumText() {
  if (Engine.FittingsComputed != 1) return std::nullopt;
  const std::optional<float> price = Engine.FittingsPrice();
  return !price                          ? std::string("b/d")
         : *price == Engine.CenaArmatury ? FixedText(*price, 10, 2)
                                         : std::string();
}

}  // namespace

TWinArmatura::TWinArmatura(QWidget* parent) : QDialog(parent) {
  // The creation sets the fittings record now; the widgets wait for the window's first use, and
  // show the record as it stands then.
  ui.Defer([this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
  // The hydraulic figures and the pipe length are the design's: a built window shows them as
  // they stand; a window on the screen follows the design's collector, a hidden one at its next
  // showing.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) {
                      if (aspects & (project::kHydraulics | project::kOpened | project::kDevices |
                                     project::kInputs | project::kCostItems))
                        ShowHydraulics();
                      if (isVisible() && (aspects & (project::kDevices | project::kOpened))) {
                        binder_.ShowAll();
                        ShowFieldValues();
                      }
                    });
}

void TWinArmatura::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinArmatura::BuildForm() {
  static const bool registered = (RegisterFittingsResource(), true);
  (void)registered;
  ui.form().setupUi(this);
  Bind();
  // The build shows the design and writes nothing of it.
  binder_.Show();
  ShowFieldValues();
}

void TWinArmatura::Bind() {
  // Counts, prices, the price per metre and the additional drop go to the design's fittings sheet
  // as they are typed, and the hydraulics, the pump cost and the cost item follow them at once.
  const auto input = [this](QLineEdit* edit, int index, economics::KeyRule rule) {
    binder_.Text(
        edit, [index] { return Engine.FittingsSheet.texts[size_t(index)]; },
        [this, index](const std::string& text) { ForwardInput(text, index); },
        [rule](QLineEdit* bound) { economics::InstallKeyFilter(bound, rule); });
  };
  QLineEdit* const counts[] = {ui().EKolankoLiczba, ui().ETprzeplywLiczba, ui().ETrozgLiczba,
                               ui().EZaswOdcLiczba, ui().EZawrOdcLiczba,   ui().EZawZwrLiczba};
  QLineEdit* const prices[] = {ui().EKolankoCena, ui().ETprzeplywCena, ui().ETrozgCena,
                               ui().EZasOdcCena,  ui().EZawrOdcCena,   ui().EZawZwrCena};
  for (int kind = 0; kind < fittings::kKinds; ++kind) {
    input(counts[kind], fittings::CountText(kind), economics::KeyRule::Digits);
    input(prices[kind], fittings::PriceText(kind), economics::KeyRule::Decimal);
  }
  input(ui().ECenaZaMetr, fittings::kPricePerMetre, economics::KeyRule::Decimal);
  input(ui().EDodatkoweStratyCisn, fittings::kAdditionalDrop, economics::KeyRule::Decimal);

  // The connection and the collectors' counts and unit values are the design's: the figures
  // follow them.
  const auto connection = [this](QRadioButton* radio, int32_t type) {
    binder_.Box(
        radio, [type] { return Engine.Armatura.RodzajPolaczenia == type; },
        [this, type](bool ticked) {
          if (ticked && Engine.Armatura.RodzajPolaczenia != type) ChooseConnection(type);
        });
  };
  connection(ui().RSeries, 1);
  connection(ui().RPararell, 2);
  connection(ui().RadioMixed, 3);
  const auto count = [this](QLineEdit* edit, int32_t CFittings::*field, const char* message) {
    binder_.Text(
        edit, [field] { return IntText(Engine.Armatura.*field); },
        [this, field, message](const std::string& text) { TypeCount(field, text, message); });
  };
  count(ui().EKolRown, &CFittings::Rownolegle, kMixedCountMessage);
  count(ui().EKolSzereg, &CFittings::Szeregowo, kMixedSumMessage);
  const auto unit = [this](QLineEdit* edit, float CVindargast2::*field) {
    // The fewest digits that read back as the same float: 1.1 + 8 m reads "9.1".
    binder_.Text(
        edit, [field] { return StoredFloatText(Engine.*field, 4); },
        [this, edit, field](const std::string& text) { CheckUnitValue(edit, field, text); });
    economics::OnExit(
        edit, [this, edit, field] { CheckUnitValue(edit, field, edit->text().toStdString()); });
  };
  unit(ui().EJednostkoweNatezenie, &CVindargast2::CollectorUnitFlow);
  unit(ui().EJednostkoweCisnienie, &CVindargast2::CollectorUnitPressureDrop);
  // The sum is the design's: text typed over it goes when the focus leaves it.
  binder_.Text(ui().ESumaCenaArmatura, FittingsSumText);

  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinArmatura::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinArmatura::BitBtn2Click);
  platform::Connect(ui().BitBtn3, &QPushButton::clicked, this, &TWinArmatura::BitBtn3Click);
  platform::Connect(ui().BitBtn4, &QPushButton::clicked, this, &TWinArmatura::BitBtn4Click);
}

void TWinArmatura::FormCreate() {
  // The start gave the design its connection and counts (start::StartFittings): counts beyond the
  // design's collectors are warned of as when they are typed.
  if (Engine.MixedCountsExceedCollectors()) Warn(kMixedCountMessage);
  if (Engine.MixedCountsExceedCollectors()) Warn(kMixedSumMessage);
}

void TWinArmatura::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinArmatura::FormShow() {
  // The whole design, the edit typed in last too; the showing changes nothing of it.
  binder_.ShowAll();
  ShowFieldValues();
  ShowHydraulics();
}

void TWinArmatura::ForwardInput(const std::string& text, int index) {
  acts::TypeFittingsInput(index, text);
}

void TWinArmatura::ShowHydraulics() {
  if (!ui.Built()) return;  // the first showing shows them
  const CFittings& a = Engine.Armatura;
  SetText(ui().EDlugoscPrzewodowRurowych, fittings::PipeLengthText(Engine.PipeLength()));
  // The figures as "PRZELICZ" writes them: the volumes stored as shown; "b/d" while the design's
  // fittings give none, nothing before it has fittings.
  const std::pair<QLineEdit*, std::string> figures[] = {
      {ui().ESumaStratCisnienia, General4(Engine.InstallationPressureDrop)},
      {ui().EWysokoscPodnoszenia, General4(a.PumpHead)},
      {ui().EWydajnoscPompy, General4(a.PumpFlow)},
      {ui().EPojemnoscWodnaWymiennika, Engine.LiczbaZasobnikow == 1
                                           ? FixedText(a.ExchangerWaterVolume, 4, 2)
                                           : General4(a.ExchangerWaterVolume)},
      {ui().EPojemnoscWlasciwa, FixedText(a.VesselVolume, 4, 2)},
      {ui().EPojemnoscWodnaKolektora, FixedText(a.CollectorWaterVolume, 4, 2)},
      {ui().EPojemnoscWodnaRur, FixedText(a.PipeWaterVolume, 4, 2)},
      {ui().ECalkowitaPojWodna, FixedText(a.TotalWaterVolume, 4, 2)},
  };
  const std::string none = Engine.HydraulicsMissing() ? "b/d" : "";
  for (const auto& [edit, text] : figures) SetText(edit, Engine.Hydraulics ? text : none);
  ShowFittingsSum();
}

void TWinArmatura::ShowFittingsSum() {
  if (const std::optional<std::string> sum = FittingsSumText())
    SetText(ui().ESumaCenaArmatura, *sum);
}

void TWinArmatura::BitBtn1Click() {
  // A text that is no number ends here with the conversion error's box; input the hydraulics
  // cannot use (a pipe without bore, a static height of 21 m or more, a cost too large) with its
  // warning. Either way the design stays as it was.
  try {
    acts::PriceFittings();
  } catch (const DesignInputError& error) {
    platform::MessageBox(QString::fromUtf8(error.what()), QStringLiteral("Uwaga"),
                         platform::Icon::Warning);
    return;
  }
  ShowHydraulics();
}

void TWinArmatura::ShowFieldValues() {
  SetText(ui().ERazemNatezenie, General15(Engine.ComputeFieldFlow()));
  SetText(ui().ERazemCisnienie, General15(Engine.ComputeFieldPressureDrop()));
}

void TWinArmatura::ChooseConnection(int32_t type) {
  if (!acts::ChooseConnection(type)) {
    Warn(kMixedSumMessage);
    // The radios keep showing the connection that is in effect.
    binder_.Show();
    return;
  }
  ShowFieldValues();
}

void TWinArmatura::TypeCount(int32_t CFittings::*field, const std::string& text,
                             const char* message) {
  if (!acts::TypeConnectionCount(field, text)) return;
  ShowFieldValues();
  if (Engine.MixedCountsExceedCollectors()) Warn(message);
}

void TWinArmatura::CheckUnitValue(QLineEdit* edit, float CVindargast2::*field,
                                  const std::string& text) {
  if (acts::TypeCollectorUnit(field, text)) {
    ShowFieldValues();
    return;
  }
  Warn(kUnitRangeMessage);
  edit->setFocus();
}

void TWinArmatura::SetSelectionWindows(QWidget* pumpWindow, QWidget* vesselWindow) {
  pumpWindow_ = pumpWindow;
  vesselWindow_ = vesselWindow;
}

void TWinArmatura::BitBtn2Click() {
  if (pumpWindow_) pumpWindow_->show();
}

void TWinArmatura::BitBtn3Click() {
  if (vesselWindow_) vesselWindow_->show();
}

void TWinArmatura::BitBtn4Click() {
  close();
}
