// The keys of the main window's commands win in its fields: with the text cursor in an edit or a
// list's edit, every menu key runs its command, and the field keeps the design's text. The fields
// claim some of these keys as their own (X11: Ctrl+E end of line, Ctrl+U delete the line, Ctrl+A
// start; other systems: Ctrl+Y redo), so the tests run both on the offscreen platform and on an X
// server with the key scheme a user of Linux has.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/windows.h"
#include "engine/thermal_sheet.h"
#include "online/OpenZestaw.h"
#include "platform/scripted_dialogs.h"
#include "recording_dialogs.h"
#include "started_program.h"
#include "x_display.h"

namespace {

// Takes the command's start from the key, in place of the command: which command the key reached.
class CommandCatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    reached.push_back(static_cast<QAction*>(watched));
    return true;
  }
  std::vector<QAction*> reached;
};

struct Field {
  const char* name;
  QWidget* widget;       // takes the focus
  QLineEdit* edit;       // shows the text
  thermal::Field field;  // the design's value it shows
};

class FieldShortcutsTest : public StartedWithDefaultsTest {
 protected:
  void SetUp() override {
    StartedWithDefaultsTest::SetUp();
    if (HasFatalFailure()) return;
    Form1->activateWindow();
    // The offscreen system activates no window: done here as a window manager does.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
      QApplication::setActiveWindow(Form1);
    ASSERT_TRUE(
        WaitUntil("the main window active", [] { return QApplication::activeWindow() == Form1; }));
    dialogs_.boxes.clear();  // the start's own (no producers' database)
  }

  static std::vector<Field> Fields() {
    Ui::TForm1& w = Form1->ui();
    return {
        {"ETempCWU (decimal keys)", w.ETempCWU, w.ETempCWU, thermal::Field::HotWater},
        {"ELiczbaKolektorow (digits)", w.ELiczbaKolektorow, w.ELiczbaKolektorow,
         thermal::Field::Collectors},
        {"ComboWspKrotnosci (editable list)", w.ComboWspKrotnosci, w.ComboWspKrotnosci->lineEdit(),
         thermal::Field::Multiplicity},
    };
  }

  // Puts the text cursor into the field, after its first character.
  static void Enter(const Field& field) {
    field.widget->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(WaitUntil(std::string("the focus in ") + field.name,
                          [&field] { return field.widget->hasFocus(); }));
    field.edit->setCursorPosition(1);
  }

  RecordingDialogs dialogs_;
};

// Every key of the menu, from each kind of field: the command is reached (here caught before it
// runs), the field's text, cursor and the design's value stay.
TEST_F(FieldShortcutsTest, EveryMenuKeyReachesItsCommandFromEveryField) {
  Form1->ui().Opcjeraportu1->setEnabled(true);  // as the compute command leaves it
  CommandCatcher catcher;
  std::vector<QAction*> commands;
  QStringList keys;
  for (QAction* action : Form1->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    commands.push_back(action);
    keys << action->shortcut().toString();
    action->installEventFilter(&catcher);
  }
  // The keys the fields of X11 and of other systems claim are among them.
  for (const char* key : {"Ctrl+E", "Ctrl+U", "Ctrl+K", "Ctrl+Y", "F2"})
    ASSERT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
  for (const Field& field : Fields()) {
    SCOPED_TRACE(field.name);
    ASSERT_NO_FATAL_FAILURE(Enter(field));
    const std::string designs = thermal::InputText(Engine, field.field);
    const QString shown = field.edit->text();
    ASSERT_FALSE(shown.isEmpty());
    for (QAction* action : commands) {
      SCOPED_TRACE(action->shortcut().toString().toStdString());
      catcher.reached.clear();
      const QKeyCombination key = action->shortcut()[0];
      QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
      EXPECT_EQ(catcher.reached, std::vector<QAction*>{action});
      EXPECT_EQ(field.edit->text(), shown);
      EXPECT_EQ(field.edit->cursorPosition(), 1);
      EXPECT_EQ(thermal::InputText(Engine, field.field), designs);
      EXPECT_TRUE(field.widget->hasFocus());
    }
  }
  for (QAction* action : commands) action->removeEventFilter(&catcher);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

// The commands themselves, as a user meets them: Ctrl+E in an edit asks before quitting, Ctrl+U in
// the list of the tank's size opens the set opener, and the list still shows the design's value.
TEST_F(FieldShortcutsTest, CtrlEAsksAndCtrlUOpensTheSetOpenerFromAField) {
  const Field edit = Fields()[0];
  ASSERT_NO_FATAL_FAILURE(Enter(edit));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text,
            QStringLiteral("Czy na pewno chcesz zakończyć pracę programu ?"));
  EXPECT_TRUE(Form1->isVisible());  // answered No

  const Field list = Fields()[2];
  ASSERT_NO_FATAL_FAILURE(Enter(list));
  const QString shown = list.edit->text();
  const std::string designs = thermal::InputText(Engine, list.field);
  EXPECT_EQ(shown.toStdString(), designs);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil("the set opener shown", [] { return WinOpenZestaw->isVisible(); }));
  EXPECT_EQ(list.edit->text(), shown);
  EXPECT_EQ(thermal::InputText(Engine, list.field), designs);
  WinOpenZestaw->hide();
}

// The same with the keys of X11, on an X server of the test's own.
TEST(FieldShortcutsOnX11, CommandKeysWinInFieldsWithTheKeysOfX11) {
  if (OnXDisplay()) GTEST_SKIP() << "the X server's own run";
  RunOnXDisplay(QStringLiteral("FieldShortcutsTest.*"), 2);
}

}  // namespace
