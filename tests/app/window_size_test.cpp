// Every window can be used on a laptop's screen: 1366 x 768, and 1280 x 720 logical pixels as
// such a screen or as 1920 x 1080 at 150 % or 2560 x 1600 at 200 %. A window larger than the
// screen's free area is as large as that area, with scroll bars around its contents and its row
// of buttons in view; none has to be scrolled sideways; the field with the focus is in view.
// Run on offscreen screens of those sizes and scales (the test starts itself once more for each).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/startup.h"
#include "app/windows.h"
#include "engine/vindargast2.h"
#include "keys.h"
#include "main/vindargast.h"
#include "platform/screen_fit.h"
#include "program_folder.h"
#include "program_on_screen.h"
#include "qt_app.h"
#include "recording_dialogs.h"
#include "screen_case.h"
#include "wait.h"
#include "window_list.h"

namespace {

const ScreenCase kScreens[] = {{1366, 768, 1}, {1280, 720, 1}, {1920, 1080, 1.5}, {2560, 1600, 2}};

TEST(WindowSize, EveryWindowIsUsableOnLaptopScreens) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  for (const ScreenCase& screen : kScreens)
    RunOnScreen(screen, QStringLiteral("WindowSizeOnScreen.*"));
}

// The program started on the screen a parent run gave this run.
class WindowSizeOnScreen : public ProgramOnScreen {};

TEST_F(WindowSizeOnScreen, EveryWindowFitsItsScreen) {
  const QSize room = platform::Room(*Form1);
  const int bar = Form1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form1);
  for (const auto& [name, window] : app_test::Windows()) {
    SCOPED_TRACE(name);
    const QSize before = window->size();
    const bool shown = window->isVisible();
    window->show();
    QApplication::processEvents();
    // Its frame within the screen: room for a title bar above and a border at either side.
    EXPECT_LE(window->width(), room.width());
    EXPECT_LE(window->height(), room.height());
    const bool tooLarge = before.width() > room.width() || before.height() > room.height();
    const QScrollArea* area =
        window->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
    if (tooLarge) {
      ASSERT_NE(area, nullptr);
      // Everything the form holds can be scrolled to.
      EXPECT_GE(area->widget()->minimumSize().height(), before.height() - 40);
    }
    if (area) {
      const QWidget* contents = area->widget();
      // Never squeezed below what its layout asks for: it scrolls instead.
      EXPECT_GE(contents->width(), contents->sizeHint().width());
      EXPECT_GE(contents->height(), contents->sizeHint().height());
      // Up and down only: every window's contents are narrower than the screen, a scroll bar's
      // breadth beside them included.
      EXPECT_LE(contents->minimumWidth() + bar, room.width());
      EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
      // The area passes Tab on and never holds the focus itself.
      EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    }
    if (!shown) window->hide();
  }
  // The insolation-correction window shows its three charts without scrolling.
  EXPECT_EQ(Form3->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea")), nullptr);
  // The main window (926 pixels high) and the cost window (835) are among them.
  EXPECT_NE(Form1->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea")), nullptr);
  // The fittings and cost windows' rows of buttons stay in view below their scrolling contents.
  for (const QPushButton* button : {WinArmatura->ui().BitBtn4, WinKoszty->ui().BitBtn1}) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QWidget* window = button->window();
    const auto* area = window->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isAncestorOf(button));
    EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint()), button->size())));
  }
}

// Whether the whole of a widget shows in its window's scrolling area.
bool InView(const QWidget* widget) {
  const auto* area =
      widget->window()->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  if (!area) return false;
  const QRect place(widget->mapTo(area->viewport(), QPoint()), widget->size());
  return area->viewport()->rect().contains(place);
}

bool TakesTab(const QWidget* widget) {
  return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

// The field that takes the focus is scrolled into view, whether the program, a refused compute or
// Tab gives it: the main window scrolls on every one of these screens.
TEST_F(WindowSizeOnScreen, TheFieldWithTheFocusIsScrolledIntoView) {
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  // A compute opens the calculators' buttons at the window's foot.
  Form1->ui().BitBtn2->click();
  ASSERT_TRUE(Form1->ui().BitBtn3->isEnabled());
  QApplication::processEvents();
  auto* area = Form1->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  ASSERT_NE(area, nullptr);
  QScrollBar* scroll = area->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);
  const auto scrollTo = [scroll](int value) {
    scroll->setValue(value);
    QApplication::processEvents();
  };
  // A control Tab reaches that is out of view: the lowest one with the window scrolled to its top,
  // or else the highest one with the window scrolled to its foot.
  QWidget* lowest = nullptr;
  QWidget* highest = nullptr;
  const auto top = [area](const QWidget* widget) {
    return widget->mapTo(area->widget(), QPoint()).y();
  };
  for (QWidget* widget : area->widget()->findChildren<QWidget*>()) {
    if (!TakesTab(widget)) continue;
    if (!lowest || top(widget) + widget->height() > top(lowest) + lowest->height()) lowest = widget;
    if (!highest || top(widget) < top(highest)) highest = widget;
  }
  ASSERT_NE(lowest, nullptr);
  scrollTo(0);
  QWidget* target = lowest;
  int away = 0;  // the scroll bar's value that puts the target out of view
  if (InView(lowest)) {
    target = highest;
    away = scroll->maximum();
    scrollTo(away);
  }
  ASSERT_FALSE(InView(target)) << target->objectName().toStdString();

  // Given by the program.
  target->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(InView(target)) << target->objectName().toStdString();

  // A check that refuses the compute gives its field the focus, up in the scrolled window.
  Ui::TForm1& f = Form1->ui();
  const QString persons = f.ELiczbaOsob->text();
  Retype(f.ELiczbaOsob, QStringLiteral("6000"));
  scrollTo(scroll->maximum());
  ASSERT_FALSE(InView(f.ELiczbaOsob));
  const size_t boxes = dialogs.boxes.size();
  f.BitBtn2->click();
  ASSERT_EQ(dialogs.boxes.size(), boxes + 1);
  EXPECT_EQ(QApplication::focusWidget(), f.ELiczbaOsob);
  EXPECT_TRUE(InView(f.ELiczbaOsob));
  Retype(f.ELiczbaOsob, persons);

  // By Tab, from the control before it.
  QWidget* before = target->previousInFocusChain();
  while (before != target && !TakesTab(before)) before = before->previousInFocusChain();
  ASSERT_NE(before, target);
  before->setFocus(Qt::TabFocusReason);
  scrollTo(away);
  ASSERT_FALSE(InView(target));
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), target);
  EXPECT_TRUE(InView(target)) << target->objectName().toStdString();
}

// The main window keeps its place when a device window opened from its tool bar is closed, by
// "Akceptuj" or by its title bar: the focus coming back to the field that had it scrolls nothing
// (only a field the focus is moved to is scrolled into view).
TEST_F(WindowSizeOnScreen, TheMainWindowKeepsItsPlaceWhenADeviceWindowCloses) {
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Ui::TForm1& f = Form1->ui();
  // The insulation window wants the pipes' lengths.
  for (QLineEdit* length : {f.EDlugoscPrzewZew, f.EDlugoscPrzewWew})
    if (length->text().isEmpty()) QTest::keyClicks(length, "10");
  auto* area = Form1->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  ASSERT_NE(area, nullptr);
  QScrollBar* scroll = area->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);
  const struct {
    const char* name;
    QAction* command;
    QDialog* window;
    std::function<void()> close;
  } cases[] = {
      {"tank, Akceptuj", f.ToolButton2, WinZasobnik, [] { WinZasobnik->ui().BitBtn1->click(); }},
      {"tank, title bar", f.ToolButton2, WinZasobnik, [] { WinZasobnik->close(); }},
      {"insulation, Akceptuj", f.ToolButton5, WinIzolacja,
       [] { WinIzolacja->ui().BitBtn1->click(); }},
      {"insulation, title bar", f.ToolButton5, WinIzolacja, [] { WinIzolacja->close(); }},
  };
  // Opens the window from the tool bar and closes it; the offscreen system activates no window,
  // which is done here as a window manager does it. Whether the window had the focus.
  const auto openAndClose = [](const auto& c) {
    bool focused = false;
    QTimer::singleShot(0, [&] {
      if (!c.window->isActiveWindow()) QApplication::setActiveWindow(c.window);
      focused = c.window->isVisible() && c.window->isAncestorOf(QApplication::focusWidget());
      c.close();
      if (c.window->isVisible()) c.window->reject();  // never hang the suite
    });
    c.command->trigger();
    if (!Form1->isActiveWindow()) QApplication::setActiveWindow(Form1);
    QApplication::processEvents();
    return focused;
  };
  // The devices accepted once before, so that no summary of the main window changes its height
  // below: only the focus could move its contents.
  for (const auto& c : cases) openAndClose(c);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The focus in a field at the top, the window scrolled to its foot.
    f.ELiczbaOsob->setFocus(Qt::TabFocusReason);
    scroll->setValue(scroll->maximum());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.ELiczbaOsob);
    ASSERT_FALSE(InView(f.ELiczbaOsob));
    const int place = scroll->value();
    const QPoint compute = f.BitBtn2->mapTo(Form1, QPoint());
    EXPECT_TRUE(openAndClose(c));
    EXPECT_EQ(QApplication::focusWidget(), f.ELiczbaOsob);
    EXPECT_EQ(scroll->value(), place);
    EXPECT_EQ(f.BitBtn2->mapTo(Form1, QPoint()), compute);
  }
  dialogs.boxes.clear();
}

}  // namespace
