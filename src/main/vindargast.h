// The main window: the design's inputs, the compute command, the monthly table and the device
// summary. Its creation loads the eleven catalogue tables into `Catalogues` (engine/catalogue.h),
// where every later window reads them. The user's acts in it go to the design's operations
// (project/acts.h); it shows the design on the design's notice, and no other window reaches its
// controls.
#pragma once

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "engine/catalogue.h"
#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "platform/binder.h"
#include "platform/form_ui.h"
#include "platform/gridcell.h"
#include "platform/month_names.h"
#include "platform/number_format.h"
#include "ui_vindargast.h"

class QLabel;
class QTimer;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // The scheme picture shown from the start, in the program folder; the start decodes it ahead
  // (platform::PicturesAhead) while the window's widgets are made.
  static constexpr const char* kStartPicture = "Grafika/CWU-1zasobnik.bmp";

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  platform::FormUi<Ui::TForm1> ui;
  // The document component of the catalogue loading at start-up.

  // True when the creation could not load what the program needs (a catalogue file missing or
  // unreadable, the start picture missing): the program must end without showing a window.
  bool StartFailed() const { return startFailed_; }

  // The three panels of StatusBar1: 0 the last action, 1 the program, 2 NUM LOCK.
  void SetStatusText(int panel, const QString& text);
  QString StatusText(int panel) const;

  // Draws a grid cell's text (platform/gridcell.h), the painter every owner-drawn grid shares.
  static void PaintGridCell(class QPainter& canvas, const QString& text, const class QRect& rect,
                            uint8_t mode) {
    ::PaintGridCell(canvas, text, rect, mode);
  }

  void FormCreate();
  void FormShow();
  void Koniec1Click();
  // The commands on whole designs (main/vindargast_files.h).
  void OtowrzClick();
  void Zapisz1Click();
  void Zapiszustawieniajakodomylne1Click();
  void Przywrustawianiadomylne1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LoadCatalogues();
  void SetUpMonthlyTable();

  std::array<QLabel*, 3> statusPanels_{};
  bool startFailed_ = false;

  // ---- Design inputs (vindargast_inputs.cpp) ---------------------------------------------------
  // Every input is bound by the binder to a field of the design's thermal sheet (thermal_sheet.h);
  // "OBLICZ" reads the sheet. Key handlers get each typed character and may change it or drop it
  // (the null character); what the user types, picks and ticks goes to an act of the design
  // (project/acts.h), never a text the window writes itself; leave handlers run when the focus
  // moves to another control of the window.
 public:
  // The decimal key filter: digits, "." and backspace stay, "," becomes ".", any other key
  // becomes the null character. Other windows filter their edits with it too.
  static void FilterNumericKey(QChar& key);

  void ETempCWUKeyPress(QChar& key) { FilterNumericKey(key); }
  void ELiczbaOsobKeyPress(QChar& key) { FilterNumericKey(key); }
  void EDCWUKeyPress(QChar& key) { FilterNumericKey(key); }
  void ECzasPompyCyrkKeyPress(QChar& key);
  void EDlugoscPompyCyrkKeyPress(QChar& key);
  void ETempOtoczZasobnikaKeyPress(QChar& key) { FilterNumericKey(key); }
  void Edit7KeyPress(QChar& key) { FilterNumericKey(key); }
  void Edit8KeyPress(QChar& key) { FilterNumericKey(key); }
  void EBetaKeyPress(QChar& key) { FilterNumericKey(key); }
  void EGammaKeyPress(QChar& key) { FilterNumericKey(key); }
  void EDlugoscPrzewZewKeyPress(QChar& key) { FilterNumericKey(key); }
  void EDlugoscPrzewWewKeyPress(QChar& key) { FilterNumericKey(key); }
  void EHStatycznaKeyPress(QChar& key) { FilterNumericKey(key); }
  void ETempZimnaWodaKeyPress(QChar& key) { FilterNumericKey(key); }
  void ETempZasobnikaKeyPress(QChar& key) { FilterNumericKey(key); }
  void ELiczbaKolektorowKeyPress(QChar& key);  // digits and backspace only
  void BasenDlugoscKeyPress(QChar& key) { FilterNumericKey(key); }
  void BasenSzerokoscKeyPress(QChar& key) { FilterNumericKey(key); }
  void BasenGlebokoscKeyPress(QChar& key) { FilterNumericKey(key); }

  // A typed text is the design's at once (thermal::Type); leaving the outdoor pipe length with a
  // text that is no number makes it 1 m (thermal::LeaveOutdoorPipes).
  void EDlugoscPrzewZewExit();
  // The design's inputs as they stand, in the edits, lists and boxes (on the notice).
  void ShowInputs();
  // The groups of inputs the boxes show, as the boxes stand.
  void ShowOptionGroups();
  // The edit or list bound to a field of the thermal sheet.
  QWidget* InputWidget(thermal::Field field) const;

  void ComboSrednicaPrzewoduSelect();
  void ComboWspKrotnosciSelect();
  void basenODSelect();
  void basenDOSelect();
  void CheckIzolacjaClick();
  void CheckCyrkulacjaClick();
  void CheckBasenClick();
  void CheckPrzeslonaClick();
  // The installation schemes: 1 hot water with one tank, 2 with two tanks, 3 hot water and
  // central heating with one tank, 4 with two tanks.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  // The scheme the design holds, as the program sets it (an opened project, a loaded set):
  // the picture, the central-heating inputs and the second tank's summary of (CWUCO, tank
  // count); it writes nothing into the design. Unlike a scheme the user picks, it keeps the tank
  // cost item and the results; any other pair shows nothing new.
  void ShowScheme(int32_t centralHeating, int32_t tanks);
  // The design's devices in the summary labels (a set, an open); `aspects` of the design notice.
  void ShowDevices(unsigned aspects);

 private:
  // Connects the inputs to their handlers; runs before FormCreate fills them.
  void ConnectInputs();
  // A scheme the user picks: shown, and when it is another one, the tank cost item follows the
  // tank count and the results go.
  void ChooseScheme(int scheme);
  void ApplyScheme(int scheme);
  // Scheme pictures found missing, each reported once.
  QSet<QString> missingSchemePictures_;
  // The inputs bound to the design's thermal sheet and options.
  platform::Binder binder_;
  // ---- end of the design inputs ----------------------------------------------------------------

  // ---- Commands: compute, results, menu, tool bar, buttons, status bar ------------------------
  // (vindargast_compute.cpp, vindargast_menu.cpp)
 public:
  void BitBtn2Click();   // "  OBLICZ": checks, runs the design through Engine, shows the results
  void BitBtn11Click();  // the results window, filled from Engine, modal
  void BitBtn3Click();   // the cost window, modal
  void BitBtn1Click();   // the ecological calculator, modal
  void BitBtn7Click();   // the insolation-correction window, modal

  // The payback and the investment of the design's cost calculation while it holds; "b/d"
  // without one.
  void ShowCostResults();
  // The CO2 reduction the design's ecological calculator holds; "b/d" without one.
  void ShowReduction();

  // The tool bar: each writes its status text, then opens its window.
  void ToolButton1Click();
  void ToolButton2Click();
  void ToolButton3Click();
  void ToolButton4Click();
  void ToolButton5Click();
  void ToolButton6Click();
  void ToolButton7Click();
  void ToolButton8Click();

  // The menu's commands that open windows or pages.
  void Zestawy2Click();
  void PobierzZestawy1Click();
  void Oprogramie2Click();
  void Tematypomocy1Click();
  void Pomoconline1Click();
  void Zasobnik1Click();
  void Kolektorsoneczny1Click();
  void Sterowniksolarny1Click();
  void Naczyniewzbiorcze1Click();
  void Pompaobiegowa1Click();
  void Izolacja1Click();
  void MiastaClick();
  void Konstrukcjawsporcza1Click();
  void Producent1Click();
  void DodajZestaw1Click();
  void OtwrzZestaw1Click();
  void Opcjeraportu1Click();
  void Oferta1Click();
  void Bazasprztuonline1Click();

  // Panel 2 of the status bar follows NUM LOCK: "NUM LOCK" while it is on, else empty.
  void Timer1Timer();
  QTimer* Timer1 = nullptr;  // every 1000 ms from the creation on

  // "Aktualizacja" > "Urządzenia": the catalogues from the server, the user's own rows kept.
  void Dane1Click();
  // "Aktualizacja" > "Program": a newer program from the server, swapped in and started.
  void Program1Click();

 private:
  // Connects the commands, sets up the menu's look, the tool bar and the NUM LOCK timer.
  void ConnectCommands();
  // The compute command's steps.
  void ResetResults();
  // The result groups of the pool and of the heating shown as the design has them.
  void ShowResultGroups();
  void ShowResults();
  // The results of a refused compute go, the hydraulic figures stay: it changed no input of theirs.
  void ClearComputeResults();
  // This window's result fields and monthly table while no compute's results stand.
  void ShowNoResults();
  // ---- end of the commands --------------------------------------------------------------------
};
