// What the six device selection windows share. Each window lists a catalogue's models in a combo,
// passes the picked row to its act, which takes it into one of Engine's device records, and shows
// the device in a two-column parameter grid with its links and description;
// the main window's device summary follows from the design (DeviceSummary). A window describes each
// of its combos once as a DevicePanel; the steps below work on any panel.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalogue.h"
#include "engine/urzadzenie.h"
#include "platform/form_ui.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/put_off_steps.h"
#include "project/acts.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

// One catalogue choice of a window: its combo, grid, links and memo, the catalogue table it
// offers and the device record of Engine it shows. The widgets are attached when the window's
// widgets are built.
struct DevicePanel {
  QComboBox* combo = nullptr;
  QTableWidget* grid = nullptr;
  QPlainTextEdit* memo = nullptr;
  const CCatalogueTable* table = nullptr;  // one of the run's catalogue tables
  int comboColumn = 0;                     // the catalogue column the combo lists
  const CUrzadzenie* device = nullptr;
  // A copy of the device as it is now, to be shown later.
  std::function<std::shared_ptr<const CUrzadzenie>()> copy;
  // The device's text of each link, and the labels showing them in the same order.
  std::vector<std::function<std::string(const CUrzadzenie&)>> linkTexts;
  std::vector<QLabel*> linkLabels;

  void Attach(QComboBox* combo, QTableWidget* grid, QPlainTextEdit* memo,
              std::initializer_list<QLabel*> labels) {
    this->combo = combo;
    this->grid = grid;
    this->memo = memo;
    linkLabels.assign(labels);
  }
};

// The device's type comes from its pointer alone; a link may be a member of the base class.
template <class T>
struct PanelType {
  using type = T;
};

template <class Device>
DevicePanel MakePanel(
    const Device* device, const CCatalogueTable& table, int comboColumn,
    std::initializer_list<typename PanelType<std::string Device::*>::type> links) {
  DevicePanel panel;
  panel.table = &table;
  panel.comboColumn = comboColumn;
  panel.device = device;
  panel.copy = [device] {
    return std::shared_ptr<const CUrzadzenie>(std::make_shared<Device>(*device));
  };
  for (std::string Device::*member : links)
    panel.linkTexts.emplace_back(
        [member](const CUrzadzenie& shown) { return static_cast<const Device&>(shown).*member; });
  return panel;
}

class CVindargast2;

// A line of the main window's device summary: the label's name and its text.
struct SummaryLine {
  const char* label;
  QString text;
};
// The main window's device summary of the design's devices, each label in the format of the
// selection window of its device (the main window shows it when the devices change).
std::vector<SummaryLine> DeviceSummary(const CVindargast2& design);

class TSelectionWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TSelectionWindow(QWidget* parent = nullptr);

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

  // The engine's notices (a device whose catalogue row is gone) as warning boxes.
  static platform::MessageBoxWarningNotifier Notifier;

  // After the catalogue update: a window on the screen lists its tables afresh, as a new showing
  // would; a hidden one does so when it is next shown.
  void CataloguesReplaced();

 protected:
  // The window's widgets wait for their first use: `build` (the form's setupUi, the panels'
  // widgets and the connections) runs then, followed by the creation's widget steps.
  template <class Form>
  void PutOffWidgets(platform::FormUi<Form>& ui, std::function<void()> build) {
    buildWidgets_ = [&ui] { ui.Build(); };
    ui.Defer([this, build = std::move(build)] {
      build();
      widgetSteps_.Run();
    });
  }
  // A step of the creation that writes widgets, with the values it shows taken now: run at the
  // build, or at once when the widgets are there.
  void Later(std::function<void()> step) { widgetSteps_.Add(std::move(step)); }

  // Runs each time the window is shown (not when it is restored from the task bar).
  virtual void FormShow() {}
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Column widths, 18-px rows and the captions of column 0; the cells are painted with odd rows
  // light blue (166, 202, 240) and every text centred.
  static void SetUpGrid(QTableWidget* grid, std::initializer_list<int> widths,
                        std::initializer_list<const char*> captions);
  // Odd rows light blue, text centred, through the program's cell painter.
  static void PaintOddRowsBlue(QTableWidget* grid);

  // Clears the combo and lists the panel's column of every row of its table, in table order; no
  // entry stays selected and the combo's text is empty.
  static void FillCombo(const DevicePanel& panel);
  // Rows of the panel's table that can be read (never beyond the rows the table holds).
  static int Rows(const DevicePanel& panel);
  // Whether the panel's table has a row `row` that a device can be taken from.
  static bool Listed(const DevicePanel& panel, int row);
  // The device in the panel's grid, links and memo.
  static void ShowDevice(const DevicePanel& panel, const CUrzadzenie& device);
  // The device that a project or a device set brought (possibly no longer in the catalogue):
  // shown, and its model as the combo's text with no entry selected.
  static void ShowEngineDevice(const DevicePanel& panel);
  // While a project or a device set is in effect the windows show Engine's devices.
  static bool ShowsEngineDevices();

  // The combo of a window's device: editable text that the user cannot type into, showing the
  // form's invitation until an entry is selected.
  static void PrepareCombo(QComboBox* combo, const char* invitation);

  // The shared steps of a panel. Creation, after the start took row `row` into the design: the
  // combo lists the table with that entry selected, and the device as taken now is shown. False
  // when the table has no such row (an empty catalogue). The widgets get the combo's list as the
  // table is at their build.
  bool CreatePanel(const DevicePanel& panel, int row);
  // The row of the entry picked in the combo, or -1. The window passes it to its act
  // (project/acts.h), which takes the row into the design's record, leaves a device set (its
  // devices' cost items count again instead of its price) and takes the results on screen away
  // when the compute reads the device; the window then shows the device.
  static int PickedRow(const DevicePanel& panel);
  // The pick of a device that the design only prices (controller, vessel, pump, structure): its
  // act puts its price into its cost item. The thermal results stay; a changed installation total
  // takes the cost window's results away.
  static bool ChooseCostDevice(const DevicePanel& panel, acts::Device device);
  // Showing: the combo lists the table afresh; the device of a project or device set is shown
  // when showDevice says so; Engine is never written.
  static void ShowPanel(const DevicePanel& panel, bool showDevice);

  // Panel 0 of the main window's status bar.
  static void SetStatusText(const QString& text);

  // "Akceptuj", "Oferta producentów " and the editor button of a window's form to its
  // BitBtn1Click, BitBtn2Click and BitBtn3Click.
  template <class Window>
  static void ConnectButtons(Window* window) {
    platform::Connect(window->ui().BitBtn1, &QPushButton::clicked, window, &Window::BitBtn1Click);
    platform::Connect(window->ui().BitBtn2, &QPushButton::clicked, window, &Window::BitBtn2Click);
    platform::Connect(window->ui().BitBtn3, &QPushButton::clicked, window, &Window::BitBtn3Click);
  }

  // A click on the label runs the handler; the form's link style and the hand-point cursor show
  // it is a link while it holds an address.
  void ConnectLink(QLabel* label, std::function<void()> handler, bool handCursor = true);
  // Shows a link address in its label (see OpenLink); "brak" or nothing reads as plain text.
  static void ShowLink(QLabel* label, const QString& link);
  // Hands the label's address to the shell unless it is "brak" or empty. Only web and mail
  // addresses reach the shell; anything else a catalogue holds there is refused with a notice.
  static void OpenLink(const QLabel* label);
  // The label in the form's link style while `link` is an address, else as plain text.
  static void StyleLink(QLabel* label, const QString& link);
  // The catalogue editor of the window's device kind. The selection window learns of the
  // editor's changes when it is next shown.
  void ShowEditor(QDialog* editor, bool modal);
  // "Oferta producentów ": the producers of the remote database, connecting again each time.
  void ShowProducers();

 private:
  std::map<QObject*, std::function<void()>> linkHandlers_;
  std::function<void()> buildWidgets_;
  platform::PutOffSteps widgetSteps_;
};
