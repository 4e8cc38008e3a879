#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/screen_fit.h"

namespace platform {

Answer MessageBox(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  return CurrentBackend().ShowBox(BoxRequest{text, title, icon, buttons});
}

void ErrorBox(const QString& text) {
  MessageBox(text, kApplicationTitle, Icon::Stop, Buttons::Ok);
}

void PlainBox(const QString& text) {
  MessageBox(text, kApplicationTitle, Icon::None, Buttons::Ok);
}

void MessageBoxWarningNotifier::Warn(const std::string& caption, const std::string& text) {
  MessageBox(QString::fromStdString(text), QString::fromStdString(caption), Icon::Warning,
             Buttons::Ok);
}

namespace {

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonText {
  QMessageBox::StandardButton button;
  const char* text;
  Answer answer;
};

// In the order the boxes show them; the first one is the default button.
constexpr ButtonText kOk{QMessageBox::Ok, "OK", Answer::Ok};
constexpr ButtonText kCancel{QMessageBox::Cancel, "Anuluj", Answer::Cancel};
constexpr ButtonText kYes{QMessageBox::Yes, "Tak", Answer::Yes};
constexpr ButtonText kNo{QMessageBox::No, "Nie", Answer::No};

std::vector<ButtonText> ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel:
      return {kOk, kCancel};
    case Buttons::YesNo:
      return {kYes, kNo};
    case Buttons::YesNoCancel:
      return {kYes, kNo, kCancel};
    case Buttons::Ok:
      break;
  }
  return {kOk};
}

// A window kept above the others (the splash at start) would hide a box that has no active window
// to open over: the box is then kept above too, and opens over it.
bool AWindowIsKeptOnTop() {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      return true;
  }
  return false;
}

// The width the title bar needs to show the whole title: the title in the bold face title bars
// use, beside the window's icon at the left and three buttons at the right, each as wide as the
// bar is high. Sized to its text alone, a short message cut its title short ("In... cja").
int TitleBarWidth(const QWidget& box) {
  QFont font = box.font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 4 * kTitleBar;
}

// Keeps the box at least as wide as its title bar needs: the box sizes itself to its layout's
// least width, which a row as wide as the title holds up.
void HoldTitleWidth(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int room = TitleBarWidth(box) - box.contentsMargins().left() -
                   box.contentsMargins().right() - grid->contentsMargins().left() -
                   grid->contentsMargins().right();
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

// The real box, used by the system backend.
Answer ShowSystemBox(const BoxRequest& request) {
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(parent);
  if (!parent && AWindowIsKeptOnTop()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setWindowTitle(request.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  box.setIcon(QtIcon(request.icon));
  const std::vector<ButtonText> buttons = ButtonsOf(request.buttons);
  QMessageBox::StandardButtons standard;
  for (const ButtonText& b : buttons) standard |= b.button;
  box.setStandardButtons(standard);
  for (const ButtonText& b : buttons) box.button(b.button)->setText(QString::fromUtf8(b.text));
  box.setDefaultButton(buttons.front().button);
  // Escape and the close button give the most cautious answer the box offers.
  box.setEscapeButton(buttons.back().button);
  HoldTitleWidth(box);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const ButtonText& b : buttons) {
    if (clicked == box.button(b.button)) return b.answer;
  }
  return buttons.back().answer;
}

}  // namespace platform
