#include "economics/Armatura.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <optional>
#include <utility>

#include "app/windows.h"
#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/koszt.h"
#include "engine/design_error.h"
#include "engine/fittings_sheet.h"
#include "engine/numtext.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/design_notice.h"
#include "project/follow_notice.h"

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

bool MixedCountsExceedCollectors() {
  const CFittings& a = Engine.Armatura;
  return static_cast<int64_t>(a.Rownolegle) + a.Szeregowo > Engine.LiczbaKolektorow;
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
                      if (isVisible() && (aspects & (project::kDevices | project::kOpened)))
                        ShowCollectorUnits();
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
  // Shown before the handlers listen: the build writes nothing of the design.
  ShowField();
  ShowFittings();
  ConnectHandlers();
}

std::array<TWinArmatura::FittingKind, 6> TWinArmatura::Kinds() const {
  return {{
      {ui().EKolankoLiczba, ui().EKolankoCena},
      {ui().ETprzeplywLiczba, ui().ETprzeplywCena},
      {ui().ETrozgLiczba, ui().ETrozgCena},
      {ui().EZaswOdcLiczba, ui().EZasOdcCena},
      {ui().EZawrOdcLiczba, ui().EZawrOdcCena},
      {ui().EZawZwrLiczba, ui().EZawZwrCena},
  }};
}

void TWinArmatura::ConnectHandlers() {
  // Counts, prices, the price per metre and the additional drop go to the design's fittings sheet
  // as they are typed, and the hydraulics, the pump cost and the cost item follow them at once.
  const auto forward = [this](QLineEdit* edit, int index, economics::KeyRule keys) {
    platform::Connect(edit, &QLineEdit::textChanged, this,
                      [this, edit, index] { ForwardInput(edit, index); });
    economics::InstallKeyFilter(edit, keys);
  };
  const std::array<FittingKind, 6> kinds = Kinds();
  for (int kind = 0; kind < fittings::kKinds; ++kind) {
    forward(kinds[size_t(kind)].count, fittings::CountText(kind), economics::KeyRule::Digits);
    forward(kinds[size_t(kind)].price, fittings::PriceText(kind), economics::KeyRule::Decimal);
  }
  forward(ui().ECenaZaMetr, fittings::kPricePerMetre, economics::KeyRule::Decimal);
  forward(ui().EDodatkoweStratyCisn, fittings::kAdditionalDrop, economics::KeyRule::Decimal);
  // A radio's handler runs when it becomes selected, by the user or from code.
  auto onSelected = [this](QRadioButton* radio, void (TWinArmatura::*handler)()) {
    platform::Connect(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  onSelected(ui().RSeries, &TWinArmatura::RSeriesClick);
  onSelected(ui().RPararell, &TWinArmatura::RPararellClick);
  onSelected(ui().RadioMixed, &TWinArmatura::RadioMixedClick);

  platform::Connect(ui().EKolRown, &QLineEdit::textChanged, this, &TWinArmatura::EKolRownChange);
  platform::Connect(ui().EKolSzereg, &QLineEdit::textChanged, this,
                    &TWinArmatura::EKolSzeregChange);
  platform::Connect(ui().EJednostkoweNatezenie, &QLineEdit::textChanged, this,
                    &TWinArmatura::EJednostkoweNatezenieChange);
  platform::Connect(ui().EJednostkoweCisnienie, &QLineEdit::textChanged, this,
                    &TWinArmatura::EJednostkoweCisnienieChange);
  economics::OnExit(ui().EJednostkoweNatezenie, [this] { EJednostkoweNatezenieExit(); });
  economics::OnExit(ui().EJednostkoweCisnienie, [this] { EJednostkoweCisnienieExit(); });

  // The connection and the collectors' unit values are the design's: the figures follow them.
  for (QLineEdit* edit :
       {ui().EKolRown, ui().EKolSzereg, ui().EJednostkoweNatezenie, ui().EJednostkoweCisnienie})
    platform::Connect(edit, &QLineEdit::textChanged, this, &TWinArmatura::FollowHydraulicInputs);
  for (QRadioButton* radio : {ui().RSeries, ui().RPararell, ui().RadioMixed})
    platform::Connect(radio, &QRadioButton::toggled, this, &TWinArmatura::FollowHydraulicInputs);

  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinArmatura::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinArmatura::BitBtn2Click);
  platform::Connect(ui().BitBtn3, &QPushButton::clicked, this, &TWinArmatura::BitBtn3Click);
  platform::Connect(ui().BitBtn4, &QPushButton::clicked, this, &TWinArmatura::BitBtn4Click);
}

void TWinArmatura::FormCreate() {
  Engine.Armatura.RodzajPolaczenia = 2;
  Engine.Armatura.Rownolegle = 1;
  Engine.Armatura.Szeregowo = 1;
  // What the two counts' change handlers do with the ones typed in.
  if (MixedCountsExceedCollectors()) Warn(kMixedCountMessage);
  if (MixedCountsExceedCollectors()) Warn(kMixedSumMessage);
}

void TWinArmatura::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinArmatura::FormShow() {
  // The design as it stands once every input is on screen.
  {
    const QScopedValueRollback<bool> showing(showing_, true);
    FillInputs();
  }
  FollowHydraulicInputs();
  ShowCollectorUnits();
}

void TWinArmatura::ShowCollectorUnits() {
  // Each as the fewest digits that read back as the same float: the window stores what it shows,
  // and 1.1 + 8 m reads "9.1", not "9.10000002384186".
  SetText(ui().EJednostkoweNatezenie, StoredFloatText(Engine.CollectorUnitFlow, 4));
  SetText(ui().EJednostkoweCisnienie, StoredFloatText(Engine.CollectorUnitPressureDrop, 4));
}

void TWinArmatura::FillInputs() {
  CFittings& a = Engine.Armatura;
  SetText(ui().EKolRown, IntText(a.Rownolegle));
  SetText(ui().EKolSzereg, IntText(a.Szeregowo));
  switch (a.RodzajPolaczenia) {
    case 1:
      SelectConnection(1);
      break;
    case 3:
      SelectConnection(3);
      SetText(ui().EKolRown, IntText(a.Rownolegle));
      SetText(ui().EKolSzereg, IntText(a.Szeregowo));
      break;
    default:
      // No connection type: back to parallel, whose field the radio, already selected, may not
      // show.
      a.RodzajPolaczenia = 2;
      [[fallthrough]];
    case 2:
      SelectConnection(2);
      ShowFieldValues();
      break;
  }
  ShowFittings();
  ShowHydraulics();
}

void TWinArmatura::ShowFittings() {
  const std::array<FittingKind, 6> kinds = Kinds();
  for (int kind = 0; kind < fittings::kKinds; ++kind) {
    SetText(kinds[size_t(kind)].count, Engine.FittingsSheet.texts[fittings::CountText(kind)]);
    SetText(kinds[size_t(kind)].price, Engine.FittingsSheet.texts[fittings::PriceText(kind)]);
  }
  SetText(ui().ECenaZaMetr, Engine.FittingsSheet.texts[fittings::kPricePerMetre]);
  SetText(ui().EDodatkoweStratyCisn, Engine.FittingsSheet.texts[fittings::kAdditionalDrop]);
}

void TWinArmatura::ForwardInput(QLineEdit* edit, int index) {
  const std::string text = edit->text().toStdString();
  std::string& held = Engine.FittingsSheet.texts[size_t(index)];
  if (held == text) return;  // the showing writes what the sheet holds
  held = text;
  Engine.FittingsComputed = 1;
  FollowHydraulicInputs();
}

void TWinArmatura::FollowHydraulicInputs() {
  if (showing_) return;
  design_follow::Follow(follow::Change::FittingsInput);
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
  if (Engine.FittingsComputed != 1) return;  // none typed, none read: the sum as it stands
  // The fittings' price, in zł and grosze, while the cost item is that price; none while the cost
  // item is one typed in the cost window; "b/d" while the fittings give no price.
  const std::optional<float> price = Engine.FittingsPrice();
  SetText(ui().ESumaCenaArmatura, !price                          ? std::string("b/d")
                                  : *price == Engine.CenaArmatury ? FixedText(*price, 10, 2)
                                                                  : std::string());
}

void TWinArmatura::BitBtn1Click() {
  // A text that is no number ends here with the conversion error's box; input the hydraulics
  // cannot use (a pipe without bore, a static height of 21 m or more, a cost too large) with its
  // warning. Either way the design stays as it was.
  const float item = Engine.CenaArmatury;
  try {
    Engine.PriceFittings();
  } catch (const DesignInputError& error) {
    platform::MessageBox(QString::fromUtf8(error.what()), QStringLiteral("Uwaga"),
                         platform::Icon::Warning);
    return;
  }
  ShowHydraulics();
  // The cost window's sums and the results of its last "OBLICZ" count the fittings cost item; the
  // pressure drop counts there through the pump cost, which follows it.
  design_follow::Follow(follow::Change::FittingsInput,
                        Engine.CenaArmatury != item ? unsigned(project::kCostItems) : 0u);
}

void TWinArmatura::ShowFieldValues() {
  SetText(ui().ERazemNatezenie, General15(Engine.ComputeFieldFlow()));
  SetText(ui().ERazemCisnienie, General15(Engine.ComputeFieldPressureDrop()));
}

void TWinArmatura::ShowField() {
  const CFittings& a = Engine.Armatura;
  SelectConnection(a.RodzajPolaczenia);
  SetText(ui().EKolRown, IntText(a.Rownolegle));
  SetText(ui().EKolSzereg, IntText(a.Szeregowo));
  ShowFieldValues();
}

void TWinArmatura::SelectConnection(int32_t type) {
  switch (type) {
    case 1:
      ui().RSeries->setChecked(true);
      break;
    case 2:
      ui().RPararell->setChecked(true);
      break;
    case 3:
      ui().RadioMixed->setChecked(true);
      break;
    default:
      break;
  }
}

void TWinArmatura::RSeriesClick() {
  Engine.Armatura.RodzajPolaczenia = 1;
  ShowFieldValues();
}

void TWinArmatura::RPararellClick() {
  Engine.Armatura.RodzajPolaczenia = 2;
  ShowFieldValues();
}

void TWinArmatura::RadioMixedClick() {
  CFittings& a = Engine.Armatura;
  if (!ui().EKolSzereg->text().isEmpty()) a.Szeregowo = ReadInt(ui().EKolSzereg);
  if (!ui().EKolRown->text().isEmpty()) a.Rownolegle = ReadInt(ui().EKolRown);
  if (MixedCountsExceedCollectors()) {
    Warn(kMixedSumMessage);
    // The radios keep showing the connection that is in effect.
    SelectConnection(a.RodzajPolaczenia);
    return;
  }
  a.RodzajPolaczenia = 3;
  a.Szeregowo = ReadInt(ui().EKolSzereg);
  a.Rownolegle = ReadInt(ui().EKolRown);
  ShowFieldValues();
}

void TWinArmatura::EKolRownChange() {
  if (ui().EKolRown->text().isEmpty()) return;
  const int32_t rows = ReadInt(ui().EKolRown);
  if (rows <= 0) return;
  Engine.Armatura.Rownolegle = rows;
  ShowFieldValues();
  if (MixedCountsExceedCollectors()) Warn(kMixedCountMessage);
}

void TWinArmatura::EKolSzeregChange() {
  if (ui().EKolSzereg->text().isEmpty()) return;
  const int32_t inSeries = ReadInt(ui().EKolSzereg);
  if (inSeries <= 0) return;
  Engine.Armatura.Szeregowo = inSeries;
  ShowFieldValues();
  if (MixedCountsExceedCollectors()) Warn(kMixedSumMessage);
}

void TWinArmatura::CheckUnitValue(QLineEdit* edit, float CVindargast2::*field, QLineEdit* result,
                                  float (CVindargast2::*fieldValue)() const) {
  if (!edit->text().isEmpty()) {
    const float value = ReadFloat(edit);
    if (value > 0 && value <= 1000) {
      Engine.*field = value;
      SetText(result, General15((Engine.*fieldValue)()));
      return;
    }
  }
  Warn(kUnitRangeMessage);
  edit->setFocus();
}

void TWinArmatura::EJednostkoweNatezenieChange() {
  CheckUnitValue(ui().EJednostkoweNatezenie, &CVindargast2::CollectorUnitFlow, ui().ERazemNatezenie,
                 &CVindargast2::ComputeFieldFlow);
}

void TWinArmatura::EJednostkoweNatezenieExit() {
  EJednostkoweNatezenieChange();
}

void TWinArmatura::EJednostkoweCisnienieChange() {
  CheckUnitValue(ui().EJednostkoweCisnienie, &CVindargast2::CollectorUnitPressureDrop,
                 ui().ERazemCisnienie, &CVindargast2::ComputeFieldPressureDrop);
}

void TWinArmatura::EJednostkoweCisnienieExit() {
  EJednostkoweCisnienieChange();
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
