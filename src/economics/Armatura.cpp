#include "economics/Armatura.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <optional>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/koszt.h"
#include "engine/design_error.h"
#include "engine/numtext.h"
#include "main/naczynie.h"
#include "main/pompa.h"
#include "main/vindargast.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"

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
  ConnectHandlers();
}

std::array<TWinArmatura::FittingKind, 6> TWinArmatura::Kinds() const {
  return {{
      {ui().EKolankoLiczba, ui().EKolankoCena, &CFittings::KolankoLiczba, &CFittings::KolankoCena},
      {ui().ETprzeplywLiczba, ui().ETprzeplywCena, &CFittings::TPrzeplywLiczba,
       &CFittings::TPrzeplywCena},
      {ui().ETrozgLiczba, ui().ETrozgCena, &CFittings::TRozgaleznikLiczba,
       &CFittings::TRozgaleznikCena},
      {ui().EZaswOdcLiczba, ui().EZasOdcCena, &CFittings::ZasuwaOdcinajacaLiczba,
       &CFittings::ZasuwaOdcinajacaCena},
      {ui().EZawrOdcLiczba, ui().EZawrOdcCena, &CFittings::ZaworOdcinajacyLiczba,
       &CFittings::ZaworOdcinajacyCena},
      {ui().EZawZwrLiczba, ui().EZawZwrCena, &CFittings::ZaworZwrotnyLiczba,
       &CFittings::ZaworZwrotnyCena},
  }};
}

void TWinArmatura::ConnectHandlers() {
  // Counts, prices, the price per metre and the additional drop are stored as they are typed; an
  // emptied edit leaves its field as it was.
  auto storeInt = [this](QLineEdit* edit, int32_t CFittings::*field) {
    platform::Connect(edit, &QLineEdit::textChanged, this, [edit, field] {
      if (!edit->text().isEmpty()) Engine.Armatura.*field = ReadInt(edit);
    });
    economics::InstallKeyFilter(edit, economics::KeyRule::Digits);
  };
  auto storeFloat = [this](QLineEdit* edit, float CFittings::*field) {
    platform::Connect(edit, &QLineEdit::textChanged, this, [edit, field] {
      if (!edit->text().isEmpty()) Engine.Armatura.*field = ReadFloat(edit);
    });
    economics::InstallKeyFilter(edit, economics::KeyRule::Decimal);
  };
  for (const FittingKind& kind : Kinds()) {
    storeInt(kind.count, kind.countField);
    storeFloat(kind.price, kind.priceField);
  }
  storeFloat(ui().ECenaZaMetr, &CFittings::CenaZaMetr);
  storeFloat(ui().EDodatkoweStratyCisn, &CFittings::DodatkowaStrataCisnienia);
  // The sum shown is that of the counts and prices of the last "PRZELICZ": one the user changes
  // leaves no sum until the next. The cost item keeps the last sum.
  std::vector<QLineEdit*> priced = {ui().ECenaZaMetr};
  for (const FittingKind& kind : Kinds()) priced.insert(priced.end(), {kind.count, kind.price});
  for (QLineEdit* edit : priced) {
    platform::Connect(edit, &QLineEdit::textEdited, this,
                      [this] { ui().ESumaCenaArmatura->clear(); });
  }
  // A radio's handler runs when it becomes selected, by the user or from code.
  auto onSelected = [this](QRadioButton* radio, void (TWinArmatura::*handler)()) {
    platform::Connect(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  onSelected(ui().RSeries, &TWinArmatura::RSeriesClick);
  onSelected(ui().RPararell, &TWinArmatura::RPararellClick);
  onSelected(ui().RadioMixed, &TWinArmatura::RadioMixedClick);

  // The main window writes the pipes' length after the showing: the sum is that of the length
  // on screen.
  platform::Connect(ui().EDlugoscPrzewodowRurowych, &QLineEdit::textChanged, this,
                    &TWinArmatura::ShowFittingsSum);
  platform::Connect(ui().EKolRown, &QLineEdit::textChanged, this, &TWinArmatura::EKolRownChange);
  platform::Connect(ui().EKolSzereg, &QLineEdit::textChanged, this,
                    &TWinArmatura::EKolSzeregChange);
  platform::Connect(ui().EJednostkoweNatezenie, &QLineEdit::textChanged, this,
                    &TWinArmatura::EJednostkoweNatezenieChange);
  platform::Connect(ui().EJednostkoweCisnienie, &QLineEdit::textChanged, this,
                    &TWinArmatura::EJednostkoweCisnienieChange);
  economics::OnExit(ui().EJednostkoweNatezenie, [this] { EJednostkoweNatezenieExit(); });
  economics::OnExit(ui().EJednostkoweCisnienie, [this] { EJednostkoweCisnienieExit(); });

  // The hydraulic figures stand while the inputs "PRZELICZ" read are the values they were computed
  // with: each change of one is compared once its own handler has stored it (a price only for
  // whether it is empty, which decides whether its count counts).
  std::vector<QLineEdit*> hydraulic = {ui().EDodatkoweStratyCisn,
                                       ui().ERazemCisnienie,
                                       ui().EDlugoscPrzewodowRurowych,
                                       ui().EKolRown,
                                       ui().EKolSzereg,
                                       ui().EJednostkoweNatezenie,
                                       ui().EJednostkoweCisnienie};
  for (const FittingKind& kind : Kinds())
    hydraulic.insert(hydraulic.end(), {kind.count, kind.price});
  for (QLineEdit* edit : hydraulic)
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
  // The inputs are compared once they are all on screen.
  {
    const QScopedValueRollback<bool> showing(showing_, true);
    FillInputs();
  }
  FollowHydraulicInputs();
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
  if (Engine.FittingsComputed != 1 && Engine.ProjectLoaded != 1) return;

  // The change handlers store what these edits show, and "PRZELICZ" reads them again: each gets
  // a text that reads back as the very float the record holds (4 digits when they suffice).
  for (const FittingKind& kind : Kinds()) {
    SetText(kind.count, IntText(a.*kind.countField));
    SetText(kind.price, StoredFloatText(a.*kind.priceField, 4));
  }
  SetText(ui().ECenaZaMetr, StoredFloatText(a.CenaZaMetr, 4));
  SetText(ui().EDlugoscPrzewodowRurowych, StoredFloatText(a.DlugoscPrzewodow, 4));
  SetText(ui().EDodatkoweStratyCisn, StoredFloatText(a.DodatkowaStrataCisnienia, 4));
  ShowHydraulics();
  ShowFittingsSum();
}

void TWinArmatura::ShowFittingsSum() {
  // Showing changes no cost item: the fittings cost stays the one of the last "PRZELICZ", of the
  // project file or typed in the cost window. The sum shows it only while it is the sum of the
  // counts and prices on screen, else none until the next "PRZELICZ".
  bool onScreen = false;
  try {
    CFittings a = Engine.Armatura;
    ReadPricedInputs(a);
    onScreen = a.ComputePrice() == Engine.CenaArmatury;
  } catch (const NumberConversionError&) {
  } catch (const DesignInputError&) {
  }
  SetText(ui().ESumaCenaArmatura, onScreen ? FixedText(Engine.CenaArmatury, 10, 2) : std::string());
}

void TWinArmatura::ReadPricedInputs(CFittings& a) const {
  for (const FittingKind& kind : Kinds()) {
    if (!kind.count->text().isEmpty() && !kind.price->text().isEmpty()) {
      a.*kind.countField = ReadInt(kind.count);
      a.*kind.priceField = ReadFloat(kind.price);
    } else {
      a.*kind.countField = 0;
      a.*kind.priceField = 0;
    }
  }
  if (!ui().ECenaZaMetr->text().isEmpty()) a.CenaZaMetr = ReadFloat(ui().ECenaZaMetr);
  if (!ui().EDlugoscPrzewodowRurowych->text().isEmpty()) {
    a.DlugoscPrzewodow = ReadFloat(ui().EDlugoscPrzewodowRurowych);
  }
}

void TWinArmatura::ReadHydraulicInputs(CFittings& a) const {
  ReadPricedInputs(a);
  a.DodatkowaStrataCisnienia =
      ui().EDodatkoweStratyCisn->text().isEmpty() ? 0.0f : ReadFloat(ui().EDodatkoweStratyCisn);
  a.FieldPressureDrop =
      ui().ERazemCisnienie->text().isEmpty() ? 0.0f : ReadFloat(ui().ERazemCisnienie);
}

bool TWinArmatura::InputsOfHydraulics() const {
  if (!Engine.Hydraulics) return false;
  try {
    CFittings a = Engine.Armatura;
    ReadHydraulicInputs(a);
    return Engine.HydraulicInputsOf(a) == Engine.Hydraulics->inputs;
  } catch (const NumberConversionError&) {
    return false;  // a text that is no number: "PRZELICZ" would compute nothing from it
  }
}

void TWinArmatura::FollowHydraulicInputs() {
  if (showing_) return;
  // A collector's unit flow or pressure drop typed here is the design's: its figures follow.
  if (Form1) {
    Form1->FollowHydraulicInputs();
  } else {
    ShowHydraulics();
  }
}

void TWinArmatura::ShowHydraulics() {
  if (!ui.Built()) return;  // the first showing shows them
  const CFittings& a = Engine.Armatura;
  const std::pair<QLineEdit*, float> figures[] = {
      {ui().ESumaStratCisnienia, a.TotalPressureDrop},
      {ui().EWysokoscPodnoszenia, a.PumpHead},
      {ui().EWydajnoscPompy, a.PumpFlow},
      {ui().EPojemnoscWlasciwa, a.VesselVolume},
      {ui().EPojemnoscWodnaWymiennika, a.ExchangerWaterVolume},
      {ui().EPojemnoscWodnaKolektora, a.CollectorWaterVolume},
      {ui().ECalkowitaPojWodna, a.TotalWaterVolume},
      {ui().EPojemnoscWodnaRur, a.PipeWaterVolume},
  };
  // The figures of the design's hydraulics, while the window's inputs are theirs: inputs typed
  // since count from the next "PRZELICZ", and none are shown until then, as before the first.
  const bool shown = Engine.HydraulicsHold() && InputsOfHydraulics();
  for (const auto& [edit, value] : figures) SetText(edit, shown ? General4(value) : std::string());
}

void TWinArmatura::BitBtn1Click() {
  // Everything is worked out on a copy of the record first: an input the hydraulics cannot use
  // (a pipe without bore, a static height of 21 m or more), a cost too large for a float or a text
  // that is no number leaves the record, the cost item and the results exactly as they were.
  CFittings a = Engine.Armatura;
  ReadHydraulicInputs(a);
  HydraulicResult result;
  try {
    result = Engine.ComputeHydraulics(a);
  } catch (const DesignInputError& error) {
    platform::MessageBox(QString::fromUtf8(error.what()), QStringLiteral("Uwaga"),
                         platform::Icon::Warning);
    return;
  }

  // The cost window's sums and the results of its last "OBLICZ" count the fittings cost item of a
  // "PRZELICZ" before; the pressure drop counts there through the pump cost, which follows it.
  const float drop = result.figures.installationPressureDrop;
  const bool itemChanged = a.FittingsPrice != Engine.CenaArmatury;
  Engine.CommitHydraulics(a, result);

  SetText(ui().ESumaCenaArmatura, FixedText(a.FittingsPrice, 10, 2));  // in zł and grosze
  SetText(ui().ESumaStratCisnienia, General4(drop));
  SetText(ui().EWysokoscPodnoszenia, General4(a.PumpHead));
  SetText(ui().EWydajnoscPompy, General4(a.PumpFlow));
  SetText(ui().EPojemnoscWodnaWymiennika, Engine.LiczbaZasobnikow == 1
                                              ? FixedText(a.ExchangerWaterVolume, 4, 2)
                                              : General4(a.ExchangerWaterVolume));
  SetText(ui().EPojemnoscWlasciwa, FixedText(a.VesselVolume, 4, 2));
  SetText(ui().EPojemnoscWodnaKolektora, FixedText(a.CollectorWaterVolume, 4, 2));
  SetText(ui().EPojemnoscWodnaRur, FixedText(a.PipeWaterVolume, 4, 2));
  SetText(ui().ECalkowitaPojWodna, FixedText(a.TotalWaterVolume, 4, 2));
  if (itemChanged && WinKoszty) WinKoszty->CostItemChanged();
  if (Form1) Form1->FollowHydraulics();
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
  if (MixedCountsExceedCollectors()) Warn(kMixedCountMessage);
}

void TWinArmatura::EKolSzeregChange() {
  if (ui().EKolSzereg->text().isEmpty()) return;
  const int32_t inSeries = ReadInt(ui().EKolSzereg);
  if (inSeries <= 0) return;
  Engine.Armatura.Szeregowo = inSeries;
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

void TWinArmatura::BitBtn2Click() {
  WinPompa->show();
}

void TWinArmatura::BitBtn3Click() {
  WinNaczynie->show();
}

void TWinArmatura::BitBtn4Click() {
  close();
}
