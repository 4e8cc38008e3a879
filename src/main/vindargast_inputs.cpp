// The main window's design inputs, bound to the design's thermal sheet and options by the binder:
// the user's edits, picks and clicks go to the design's operations, and the window shows the design
// on its notice. Key filters and what leaving a field does stay here.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "main/selection.h"
#include "main/vindargast.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/numeric_key.h"
#include "platform/plain_text.h"
#include "project/acts.h"
#include "project/design_notice.h"

namespace {

using KeyHandler = void (TForm1::*)(QChar&);

// What leaving an edit does: nothing, store its text again (a value changed elsewhere since goes
// back to what the edit shows), or make an outdoor pipe length that does not read 1 m.
enum class Leave { Nothing, Stores, OneMetre };

// The binding of an edit: the design's field it shows and forwards to, its key rule, and what
// leaving it does; in tab order.
struct EditBinding {
  QLineEdit* Ui::TForm1::*edit;
  thermal::Field field;
  KeyHandler key;
  Leave leave;
};

const EditBinding kEdits[] = {
    {&Ui::TForm1::ETempCWU, thermal::Field::HotWater, &TForm1::ETempCWUKeyPress, Leave::Stores},
    {&Ui::TForm1::ELiczbaOsob, thermal::Field::Persons, &TForm1::ELiczbaOsobKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::EDCWU, thermal::Field::DailyUse, &TForm1::EDCWUKeyPress, Leave::Nothing},
    {&Ui::TForm1::ECzasPompyCyrk, thermal::Field::CirculationHours, &TForm1::ECzasPompyCyrkKeyPress,
     Leave::Stores},
    {&Ui::TForm1::EDlugoscPompyCyrk, thermal::Field::CirculationLength,
     &TForm1::EDlugoscPompyCyrkKeyPress, Leave::Stores},
    {&Ui::TForm1::ETempOtoczZasobnika, thermal::Field::TankAmbient,
     &TForm1::ETempOtoczZasobnikaKeyPress, Leave::Nothing},
    {&Ui::TForm1::Edit7, thermal::Field::Supply, &TForm1::Edit7KeyPress, Leave::Nothing},
    {&Ui::TForm1::Edit8, thermal::Field::Return, &TForm1::Edit8KeyPress, Leave::Nothing},
    {&Ui::TForm1::EBeta, thermal::Field::Tilt, &TForm1::EBetaKeyPress, Leave::Nothing},
    {&Ui::TForm1::EGamma, thermal::Field::Azimuth, &TForm1::EGammaKeyPress, Leave::Nothing},
    {&Ui::TForm1::EDlugoscPrzewZew, thermal::Field::OutdoorPipes, &TForm1::EDlugoscPrzewZewKeyPress,
     Leave::OneMetre},
    {&Ui::TForm1::EDlugoscPrzewWew, thermal::Field::IndoorPipes, &TForm1::EDlugoscPrzewWewKeyPress,
     Leave::Stores},
    {&Ui::TForm1::EHStatyczna, thermal::Field::StaticHeight, &TForm1::EHStatycznaKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::ETempZimnaWoda, thermal::Field::ColdWater, &TForm1::ETempZimnaWodaKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::ETempZasobnika, thermal::Field::TankTemperature, &TForm1::ETempZasobnikaKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::ELiczbaKolektorow, thermal::Field::Collectors, &TForm1::ELiczbaKolektorowKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::BasenDlugosc, thermal::Field::PoolLength, &TForm1::BasenDlugoscKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::BasenSzerokosc, thermal::Field::PoolWidth, &TForm1::BasenSzerokoscKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::BasenGlebokosc, thermal::Field::PoolDepth, &TForm1::BasenGlebokoscKeyPress,
     Leave::Nothing},
    {&Ui::TForm1::PowDomu, thermal::Field::BuildingArea, &TForm1::Edit7KeyPress, Leave::Nothing},
    {&Ui::TForm1::EnergiaDom, thermal::Field::BuildingDemand, &TForm1::Edit8KeyPress,
     Leave::Nothing},
};

// The lists bound to the design's fields: a text typed into them is the design's as well.
struct ListBinding {
  QComboBox* Ui::TForm1::*combo;
  thermal::Field field;
};
const ListBinding kLists[] = {
    {&Ui::TForm1::ComboSrednicaPrzewodu, thermal::Field::Diameter},
    {&Ui::TForm1::ComboWspKrotnosci, thermal::Field::Multiplicity},
};

// The item whose number is the text's value; -1 when no item holds it.
int ItemOfValue(const QComboBox* combo, const std::string& text) {
  if (!ReadsAsFloat(text)) return -1;
  const double value = ReadFloat(text);
  for (int i = 0; i < combo->count(); ++i) {
    const std::string item = combo->itemText(i).toStdString();
    if (ReadsAsFloat(item) && ReadFloat(item) == value) return i;
  }
  return -1;
}

// The item of a pool month (0-based) in a list of month numbers ("05" is May); -1 for none.
int ItemOfMonth(const QComboBox* combo, int32_t month) {
  for (int i = 0; i < combo->count(); ++i) {
    const std::string item = combo->itemText(i).toStdString();
    if (ReadsAsFloat(item) && static_cast<int64_t>(ReadInt(item)) - 1 == month) return i;
  }
  return -1;
}

// Keys that move between controls or close a window, and Delete, which types nothing, reach the
// edit unfiltered: the filters judge only characters about to be typed.
bool TypesACharacter(QChar c) {
  return c != u'\t' && c != u'\r' && c != u'\n' && c != u'\x1b' && c != u'\x7f';
}

// Sends each typed character of the window's edits through the edit's key handler, and runs the
// edit's leave handler when the focus moves to another control of the window.
class InputEvents : public QObject {
 public:
  explicit InputEvents(TForm1* form) : QObject(form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const EditBinding* handlers = Find(watched);
    if (handlers == nullptr) return false;
    if (event->type() == QEvent::KeyPress)
      return FilterKey(static_cast<QLineEdit*>(watched), *handlers,
                       static_cast<QKeyEvent*>(event)->text());
    if (event->type() == QEvent::FocusOut && handlers->leave != Leave::Nothing &&
        IsLeaving(static_cast<QFocusEvent*>(event)->reason()))
      platform::RunGuarded([this, handlers] { Leaving(*handlers); });
    return false;
  }

 private:
  // Another window taking the focus (a message box, a menu) does not leave the field.
  static bool IsLeaving(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
  }

  void Leaving(const EditBinding& binding) {
    if (binding.leave == Leave::OneMetre) {
      form_->EDlugoscPrzewZewExit();
      return;
    }
    acts::LeaveInput(binding.field, (form_->ui().*binding.edit)->text().toStdString());
  }

  const EditBinding* Find(QObject* watched) const {
    for (const EditBinding& handlers : kEdits)
      if (form_->ui().*handlers.edit == watched) return &handlers;
    return nullptr;
  }

  // True when the key event is consumed: every character dropped, or the changed characters typed
  // in its place.
  bool FilterKey(QLineEdit* edit, const EditBinding& handlers, const QString& text) {
    if (text.isEmpty() || !TypesACharacter(text.at(0))) return false;
    QString typed;
    bool changed = false;
    TForm1* form = form_;
    for (QChar c : text) {
      QChar key = c;
      if (!platform::RunGuarded([form, &handlers, &key] { (form->*handlers.key)(key); }))
        key = QChar(0);
      if (key != c) changed = true;
      if (!key.isNull()) typed += key;
    }
    if (!changed) return false;
    if (!typed.isEmpty()) edit->insert(typed);
    return true;
  }

  TForm1* form_;
};

// The groups of controls that are shown and hidden together.
void ShowGroup(std::initializer_list<QWidget*> group, bool shown) {
  for (QWidget* widget : group) widget->setVisible(shown);
}

struct Scheme {
  const char* picture;  // relative to the working folder, the program's folder
  int32_t tanks;
  int32_t centralHeating;
};

const Scheme kSchemes[4] = {
    {"Grafika/CWU-1zasobnik.bmp", 1, 0},
    {"Grafika/CWU-2zasobniki.bmp", 2, 0},
    {"Grafika/CWU+CO-1zasobnik.bmp", 1, 1},
    {"Grafika/CWU+CO-2zasobniki.bmp", 2, 1},
};

void SetTabOrder(Ui::TForm1& w) {
  // The edits in their order; each list and check box among the edits it stands with, a check box
  // before the inputs it shows, and the collector count before "OBLICZ" beside it, so that Tab and
  // Shift+Tab go down and up the window as it reads.
  QWidget* const chain[] = {w.ETempCWU,
                            w.ELiczbaOsob,
                            w.EDCWU,
                            w.CheckCyrkulacja,
                            w.ECzasPompyCyrk,
                            w.EDlugoscPompyCyrk,
                            w.ETempOtoczZasobnika,
                            w.ComboWspKrotnosci,
                            w.Edit7,
                            w.Edit8,
                            w.EBeta,
                            w.EGamma,
                            w.EDlugoscPrzewZew,
                            w.EDlugoscPrzewWew,
                            w.ComboSrednicaPrzewodu,
                            w.EHStatyczna,
                            w.CheckIzolacja,
                            w.ComboPoraRoku,
                            w.ETempZimnaWoda,
                            w.ETempZasobnika,
                            w.ELiczbaKolektorow,
                            w.BitBtn2,
                            w.BitBtn7,
                            w.BitBtn11,
                            w.BitBtn3,
                            w.BitBtn1,
                            w.Button1,
                            w.Button3,
                            w.Button2,
                            w.Button4,
                            w.CheckBasen,
                            w.BasenDlugosc,
                            w.BasenSzerokosc,
                            w.BasenGlebokosc,
                            w.CheckPrzeslona,
                            w.basenOD,
                            w.basenDO,
                            w.PowDomu,
                            w.EnergiaDom,
                            w.TabelaKolektorow};
  for (size_t k = 1; k < std::size(chain); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
}

}  // namespace

void TForm1::ConnectInputs() {
  // The design's texts in the edits; what the user types is the design's at once, and what
  // follows it follows.
  auto* events = new InputEvents(this);
  for (const EditBinding& binding : kEdits) {
    const thermal::Field field = binding.field;
    binder_.Text(
        ui().*binding.edit, [field] { return thermal::InputText(Engine, field); },
        [field](const std::string& text) { acts::TypeInput(field, text); },
        [events](QLineEdit* edit) { edit->installEventFilter(events); });
  }
  SetTabOrder(ui());

  // A list's text as typed or picked is the design's; a typed text is not added to the list. The
  // list shows the item of the design's value, and its edit a value no item holds.
  for (const ListBinding& binding : kLists) {
    QComboBox* combo = ui().*binding.combo;
    combo->setInsertPolicy(QComboBox::NoInsert);
    const thermal::Field field = binding.field;
    const auto item = [combo, field] { return ItemOfValue(combo, Engine.Thermal.At(field).text); };
    binder_.List(
        combo,
        [this, combo, item]() -> std::optional<int> {
          if (binder_.Typing() == combo->lineEdit()) return std::nullopt;
          return item();
        },
        [this, field](int) {
          if (field == thermal::Field::Diameter)
            ComboSrednicaPrzewoduSelect();
          else
            ComboWspKrotnosciSelect();
        },
        [field](const std::string& text) { acts::TypeInput(field, text); });
    binder_.Text(combo->lineEdit(), [item, field]() -> std::optional<std::string> {
      if (item() >= 0) return std::nullopt;
      return Engine.Thermal.At(field).text;
    });
  }
  // The pool's season, shown while the design heats a pool; a month no item holds as its number.
  const auto month = [this](QComboBox* combo, thermal::PoolMonth which, void (TForm1::*select)()) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    const auto designs = [which] {
      return which == thermal::PoolMonth::First ? Engine.BasenOd : Engine.BasenDo;
    };
    binder_.List(
        combo,
        [combo, designs]() -> std::optional<int> {
          if (Engine.Basen != 1) return std::nullopt;
          return ItemOfMonth(combo, designs());
        },
        [this, select](int) { (this->*select)(); });
    binder_.Text(combo->lineEdit(), [combo, designs]() -> std::optional<std::string> {
      if (Engine.Basen != 1 || ItemOfMonth(combo, designs()) >= 0) return std::nullopt;
      return QStringLiteral("%1").arg(designs() + 1, 2, 10, QLatin1Char('0')).toStdString();
    });
  };
  month(ui().basenOD, thermal::PoolMonth::First, &TForm1::basenODSelect);
  month(ui().basenDO, thermal::PoolMonth::Last, &TForm1::basenDOSelect);

  // The boxes: what the user ticks is the design's; the inputs they show and enable follow their
  // state, whoever set it.
  const auto box = [this](QCheckBox* check, thermal::Option option, void (TForm1::*clicked)(),
                          std::vector<QWidget*> enables) {
    binder_.Box(
        check, [option] { return thermal::Ticked(Engine, option); },
        [this, clicked](bool) { (this->*clicked)(); }, std::move(enables));
  };
  box(ui().CheckIzolacja, thermal::Option::Insulation, &TForm1::CheckIzolacjaClick, {});
  box(ui().CheckCyrkulacja, thermal::Option::Circulation, &TForm1::CheckCyrkulacjaClick,
      {ui().ECzasPompyCyrk, ui().EDlugoscPompyCyrk});
  box(ui().CheckBasen, thermal::Option::Pool, &TForm1::CheckBasenClick, {});
  box(ui().CheckPrzeslona, thermal::Option::Cover, &TForm1::CheckPrzeslonaClick, {});
  for (QCheckBox* check : {ui().CheckIzolacja, ui().CheckCyrkulacja, ui().CheckBasen})
    platform::Connect(check, &QCheckBox::toggled, this, &TForm1::ShowOptionGroups);
  ShowOptionGroups();

  platform::Connect(ui().Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  platform::Connect(ui().Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  platform::Connect(ui().Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  platform::Connect(ui().Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // What the program writes itself (a project, a set) clears the results on its own; another
  // scheme does so in ChooseScheme.
  // A value the user sets as it was computed with (a list's entry picked again, a number written in
  // another form) keeps them.
  binder_.AfterEachAct([] { acts::FollowInputs(); });
}

void TForm1::FilterNumericKey(QChar& key) {
  ::FilterNumericKey(key);
}

void TForm1::ELiczbaKolektorowKeyPress(QChar& key) {
  if (!((key >= u'0' && key <= u'9') || key == u'\b')) key = QChar(0);
}

// The filter only lets a key through; the binder hands the text to the design once the key has
// taken effect. Converting the text as it stood before the key would refuse every key, backspace
// too, once that text is no number.
void TForm1::ECzasPompyCyrkKeyPress(QChar& key) {
  FilterNumericKey(key);
}
void TForm1::EDlugoscPompyCyrkKeyPress(QChar& key) {
  FilterNumericKey(key);
}

void TForm1::ShowDevices(unsigned aspects) {
  if (aspects & (project::kDevices | project::kOpened)) {
    for (const SummaryLine& line : DeviceSummary(Engine)) {
      auto* label = findChild<QLabel*>(QString::fromLatin1(line.label));
      if (label) platform::ShowPlain(label, line.text);
    }
  }
}

// The design makes an outdoor pipe length that does not read 1 m; the edit shows it, and its change
// follows as a typed one does.
void TForm1::EDlugoscPrzewZewExit() {
  acts::LeaveOutdoorPipes();
  binder_.Restore(ui().EDlugoscPrzewZew);
}

void TForm1::ComboSrednicaPrzewoduSelect() {
  acts::PickInput(thermal::Field::Diameter,
                  ui().ComboSrednicaPrzewodu->currentText().toStdString());
}

void TForm1::ComboWspKrotnosciSelect() {
  acts::PickInput(thermal::Field::Multiplicity,
                  ui().ComboWspKrotnosci->currentText().toStdString());
}

// Pool months are 0-based: the lists start at "05", May.
void TForm1::basenODSelect() {
  acts::PickPoolMonth(thermal::PoolMonth::First, ui().basenOD->currentIndex() + 4);
}
void TForm1::basenDOSelect() {
  acts::PickPoolMonth(thermal::PoolMonth::Last, ui().basenDO->currentIndex() + 4);
}

void TForm1::CheckIzolacjaClick() {
  acts::Tick(thermal::Option::Insulation, ui().CheckIzolacja->isChecked());
}

// Unticked, the circulation values are cleared while the edits keep their texts.
void TForm1::CheckCyrkulacjaClick() {
  acts::Tick(thermal::Option::Circulation, ui().CheckCyrkulacja->isChecked());
}

void TForm1::CheckBasenClick() {
  acts::Tick(thermal::Option::Pool, ui().CheckBasen->isChecked());
}

// The circulation's and the pool's inputs are on screen while their box is ticked; the insulation's
// window is open to insulated pipes.
void TForm1::ShowOptionGroups() {
  ui().ToolButton5->setEnabled(ui().CheckIzolacja->isChecked());
  ShowGroup({ui().ECzasPompyCyrk, ui().EDlugoscPompyCyrk, ui().Label5, ui().Label6, ui().Label41,
             ui().Label42},
            ui().CheckCyrkulacja->isChecked());
  ShowGroup({ui().Image2, ui().StaticText4, ui().StaticText5, ui().StaticText6, ui().StaticText7,
             ui().StaticText8, ui().StaticText9, ui().StaticText10, ui().StaticText12,
             ui().StaticText11, ui().StaticText13, ui().BasenDlugosc, ui().BasenSzerokosc,
             ui().BasenGlebokosc, ui().CheckPrzeslona, ui().basenOD, ui().basenDO},
            ui().CheckBasen->isChecked());
}

void TForm1::CheckPrzeslonaClick() {
  acts::Tick(thermal::Option::Cover, ui().CheckPrzeslona->isChecked());
}

void TForm1::Button1Click() {
  ChooseScheme(0);
}
void TForm1::Button2Click() {
  ChooseScheme(1);
}
void TForm1::Button3Click() {
  ChooseScheme(2);
}
void TForm1::Button4Click() {
  ChooseScheme(3);
}

void TForm1::ChooseScheme(int scheme) {
  const Scheme& chosen = kSchemes[scheme];
  acts::ChooseScheme(chosen.tanks, chosen.centralHeating);
  ApplyScheme(scheme);
}

void TForm1::ShowScheme(int32_t centralHeating, int32_t tanks) {
  for (int scheme = 0; scheme < 4; ++scheme) {
    if (kSchemes[scheme].centralHeating == centralHeating && kSchemes[scheme].tanks == tanks)
      ApplyScheme(scheme);
  }
}

// A picture that cannot be shown does not stop the switch: the design must follow the scheme
// chosen. The picture stays empty then, so that no other scheme's picture misleads, and the
// missing file is reported the first time only.
void TForm1::ApplyScheme(int scheme) {
  const Scheme& chosen = kSchemes[scheme];
  const QString path = QString::fromUtf8(chosen.picture);
  QPixmap picture;
  if (picture.load(path)) {
    ui().ObrazekTlo->setPixmap(picture);
  } else {
    ui().ObrazekTlo->clear();
    if (!missingSchemePictures_.contains(path)) {
      missingSchemePictures_.insert(path);
      platform::MessageBox(
          QStringLiteral("Nie można wczytać rysunku schematu instalacji z pliku ") + path,
          QStringLiteral("Ostrzeżenie"), platform::Icon::Warning);
    }
  }

  const bool centralHeating = chosen.centralHeating == 1;
  ui().Edit7->setEnabled(centralHeating);
  ui().Edit8->setEnabled(centralHeating);
  ShowGroup({ui().Edit7, ui().Edit8, ui().PowDomu, ui().EnergiaDom, ui().Label10, ui().Label11,
             ui().Label12, ui().Label30, ui().Label31, ui().Label33, ui().Label34, ui().Label55,
             ui().Label56, ui().Label59, ui().Label57, ui().Label58},
            centralHeating);
  ShowGroup({ui().Label64, ui().Label69, ui().Label87}, chosen.tanks == 2);
}

void TForm1::ShowInputs() {
  // Another design: every input takes what it holds, the edit typed in too.
  binder_.ShowAll();
  // The design's scheme as it stands: no button is clicked, since a user's pick of a scheme
  // prices the tanks anew.
  ShowScheme(Engine.CWUCO, Engine.LiczbaZasobnikow);
}

QWidget* TForm1::InputWidget(thermal::Field field) const {
  for (const EditBinding& binding : kEdits)
    if (binding.field == field) return ui().*binding.edit;
  for (const ListBinding& binding : kLists)
    if (binding.field == field) return ui().*binding.combo;
  return nullptr;
}
