// Every window used by the keyboard alone: Tab and Shift+Tab go from control to control and back
// to the first (no grid, memo or scroll area keeps them), every control the mouse can use is
// reached, the focused one shows it, and Enter presses a focused button as Space does. The windows
// are created as start-up creates them, with the shipped default settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <string>
#include <vector>

#include "keys.h"
#include "recording_dialogs.h"
#include "screen_case.h"
#include "started_program.h"
#include "window_list.h"

namespace {

std::string Name(const QWidget* widget) {
  if (!widget) return "(none)";
  return widget->objectName().isEmpty() ? widget->metaObject()->className()
                                        : widget->objectName().toStdString();
}

// A part of another control (a list's edit, a grid's corner button, a tab bar's arrows) or a bar
// the keyboard does not reach (the tool bar's device buttons, by the mouse alone).
bool PartOfAnother(const QWidget* widget, const QWidget* window) {
  for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
       parent = parent->parentWidget())
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
        qobject_cast<const QAbstractItemView*>(parent) || qobject_cast<const QTabBar*>(parent) ||
        qobject_cast<const QToolBar*>(parent))
      return true;
  return false;
}

// A control lying beyond its window's edge (the window narrower than its form), not in a scroll
// area that would bring it into view.
bool BeyondTheEdge(const QWidget* widget, const QWidget* window) {
  for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
       parent = parent->parentWidget())
    if (qobject_cast<const QScrollArea*>(parent)) return false;
  return !QRect(widget->mapTo(window, QPoint()), widget->size()).intersects(window->rect());
}

// A control the mouse can use: shown, enabled, and taking a click, a text or a choice (a label
// with the hand cursor opens its address).
bool MouseUses(const QWidget* widget, const QWidget* window) {
  if (!widget->isVisibleTo(window) || !widget->isEnabled() || PartOfAnother(widget, window) ||
      BeyondTheEdge(widget, window))
    return false;
  if (qobject_cast<const QLabel*>(widget))
    return widget->testAttribute(Qt::WA_SetCursor) &&
           widget->cursor().shape() == Qt::PointingHandCursor;
  if (qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QHeaderView*>(widget))
    return false;
  // A figure shown for reading: the mouse selects it, Tab passes it by.
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->isReadOnly())
    return false;
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QTabBar*>(widget);
}

// The controls the focus visits from the window's first, pressing `key` until it is back there;
// `trap` says where it stuck (a control it left the window from or kept, or a walk with no end).
struct Walk {
  std::vector<QWidget*> visited;
  std::string trap;
};

void Activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::processEvents();
  // The offscreen system does not activate a window shown again: done here as a window manager
  // does it.
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
  ASSERT_EQ(QApplication::activeWindow(), window) << Name(window);
}

Walk WalkFocus(QWidget* window, Qt::Key key) {
  Walk walk;
  // A window with no focus yet takes Tab itself and gives it to its first control.
  if (!window->focusWidget() || !window->focusWidget()->hasFocus())
    QTest::keyClick(window, Qt::Key_Tab);
  QWidget* start = QApplication::focusWidget();
  if (!start || start->window() != window) {
    walk.trap = "no control takes the focus";
    return walk;
  }
  walk.visited.push_back(start);
  for (int step = 0; step < 400; ++step) {
    QWidget* from = QApplication::focusWidget();
    QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* to = QApplication::focusWidget();
    if (to == start) return walk;
    if (!to || to->window() != window) {
      walk.trap = "the focus left the window from " + Name(from);
      return walk;
    }
    if (to == from || std::count(walk.visited.begin(), walk.visited.end(), to)) {
      walk.trap = "the focus stays in " + Name(to);
      return walk;
    }
    walk.visited.push_back(to);
  }
  walk.trap = "no end";
  return walk;
}

// Reached by Tab; a radio button of a group is reached with the group's chosen one, and the arrows
// choose among them.
bool Reached(QWidget* widget, const std::vector<QWidget*>& visited) {
  if (std::count(visited.begin(), visited.end(), widget)) return true;
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (!radio || !radio->autoExclusive()) return false;
  for (QWidget* other : visited)
    if (qobject_cast<QRadioButton*>(other) && other->parentWidget() == radio->parentWidget())
      return true;
  return false;
}

class KeyboardTest : public StartedWithDefaultsTest {
 protected:
  // Values a check holds the focus for (a unit figure out of its range) are in range here.
  void SetUp() override {
    StartedWithDefaultsTest::SetUp();
    if (HasFatalFailure()) return;
    for (const auto& [name, window] : app_test::Windows()) {
      window->show();
      QApplication::processEvents();
      window->hide();
    }
    Retype(WinArmatura->ui().EJednostkoweNatezenie, QStringLiteral("50"));
    Retype(WinArmatura->ui().EJednostkoweCisnienie, QStringLiteral("10"));
    dialogs_.boxes.clear();
  }

  // What Tab and Shift+Tab do in the window: failures, each with the window's name.
  static std::vector<std::string> CheckWalks(const char* name, QWidget* window) {
    std::vector<std::string> failures;
    const std::string prefix = std::string(name) + ": ";
    Activate(window);
    const Walk forward = WalkFocus(window, Qt::Key_Tab);
    if (!forward.trap.empty()) failures.push_back(prefix + "Tab: " + forward.trap);
    const Walk backward = WalkFocus(window, Qt::Key_Backtab);
    if (!backward.trap.empty()) failures.push_back(prefix + "Shift+Tab: " + backward.trap);
    if (failures.empty()) {
      // Shift+Tab goes the same way back.
      std::vector<QWidget*> back(backward.visited.begin() + 1, backward.visited.end());
      std::reverse(back.begin(), back.end());
      if (!std::equal(forward.visited.begin() + 1, forward.visited.end(), back.begin(), back.end()))
        failures.push_back(prefix + "Shift+Tab does not go the way of Tab back");
    }
    for (QWidget* widget : forward.visited)
      if (BeyondTheEdge(widget, window))
        failures.push_back(prefix + Name(widget) + ", beyond the window's edge, is reached by Tab");
    for (QWidget* widget : window->findChildren<QWidget*>())
      if (MouseUses(widget, window) && !Reached(widget, forward.visited))
        failures.push_back(prefix + Name(widget) + " is not reached by Tab");
    // A memo gave Tab back without typing it.
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
      if (memo->toPlainText().contains(QLatin1Char('\t')))
        failures.push_back(prefix + Name(memo) + " took a tab character");
    window->hide();
    return failures;
  }

  RecordingDialogs dialogs_;
};

std::string Lines(const std::vector<std::string>& failures) {
  std::string all;
  for (const std::string& failure : failures) all += failure + "\n";
  return all;
}

TEST_F(KeyboardTest, TabAndShiftTabReachEveryControlOfEveryWindow) {
  std::vector<std::string> failures;
  for (const auto& [name, window] : app_test::Windows()) {
    const std::vector<std::string> found = CheckWalks(name, window);
    failures.insert(failures.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(failures.empty()) << Lines(failures);
}

// With every group of inputs shown (circulation, central heating, the pool) the main window's
// edits come in their order, and Tab goes on past the pool's inputs to the first control again.
TEST_F(KeyboardTest, MainWindowTakesItsEditsInTheirOrderAndEveryInput) {
  Activate(Form1);
  TickAsUser(Form1->ui().CheckCyrkulacja, true);
  Form1->ui().Button4->click();
  TickAsUser(Form1->ui().CheckBasen, true);
  const Walk walk = WalkFocus(Form1, Qt::Key_Tab);
  EXPECT_EQ(walk.trap, "");
  const char* const edits[] = {"ETempCWU",
                               "ELiczbaOsob",
                               "EDCWU",
                               "ECzasPompyCyrk",
                               "EDlugoscPompyCyrk",
                               "ETempOtoczZasobnika",
                               "Edit7",
                               "Edit8",
                               "EBeta",
                               "EGamma",
                               "EDlugoscPrzewZew",
                               "EDlugoscPrzewWew",
                               "EHStatyczna",
                               "ETempZimnaWoda",
                               "ETempZasobnika",
                               "ELiczbaKolektorow",
                               "BasenDlugosc",
                               "BasenSzerokosc",
                               "BasenGlebokosc",
                               "PowDomu",
                               "EnergiaDom"};
  std::vector<std::string> order;
  for (QWidget* widget : walk.visited)
    if (qobject_cast<QLineEdit*>(widget)) order.push_back(Name(widget));
  EXPECT_EQ(order, std::vector<std::string>(std::begin(edits), std::end(edits)));
  const std::vector<std::string> failures = CheckWalks("Form1", Form1);
  EXPECT_TRUE(failures.empty()) << Lines(failures);
  Form1->show();
}

// Tab goes down the main window as it reads, and Shift+Tab up: from the collector count to
// "OBLICZ" beside it and back, and from a check box to the inputs it shows.
TEST_F(KeyboardTest, MainWindowTabGoesFromAControlToTheOneBesideIt) {
  Activate(Form1);
  Ui::TForm1& w = Form1->ui();
  TickAsUser(w.CheckCyrkulacja, true);
  TickAsUser(w.CheckBasen, true);
  const struct {
    QWidget* from;
    QWidget* to;
  } steps[] = {{w.ELiczbaKolektorow, w.BitBtn2},
               {w.CheckCyrkulacja, w.ECzasPompyCyrk},
               {w.CheckBasen, w.BasenDlugosc},
               {w.ETempOtoczZasobnika, w.ComboWspKrotnosci}};
  for (const auto& step : steps) {
    step.from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(step.from, Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), Name(step.to)) << "Tab from " << Name(step.from);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Name(QApplication::focusWidget()), Name(step.from))
        << "Shift+Tab from " << Name(step.to);
  }
}

// Tab passes by the figures the cost and fittings windows show for reading; a click still puts
// the cursor there, to select and copy one.
TEST_F(KeyboardTest, TabPassesByReadOnlyFigures) {
  for (QWidget* window : {static_cast<QWidget*>(WinKoszty), static_cast<QWidget*>(WinArmatura)}) {
    Activate(window);
    const Walk walk = WalkFocus(window, Qt::Key_Tab);
    EXPECT_EQ(walk.trap, "") << Name(window);
    std::vector<QLineEdit*> figures;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
      if (edit->isReadOnly() && edit->isVisibleTo(window)) figures.push_back(edit);
    EXPECT_FALSE(figures.empty()) << Name(window);
    for (QLineEdit* figure : figures)
      EXPECT_EQ(std::count(walk.visited.begin(), walk.visited.end(), figure), 0)
          << Name(window) << ": " << Name(figure);
    if (!figures.empty()) {
      QTest::mouseClick(figures.front(), Qt::LeftButton);
      EXPECT_TRUE(figures.front()->hasFocus()) << Name(figures.front());
    }
    window->hide();
  }
  Form1->show();
}

// Enter presses the button that has the focus, as Space does, also where the window has another
// default button; where no button has the focus, a dialog's default button keeps Enter.
TEST_F(KeyboardTest, EnterPressesTheFocusedButton) {
  struct Case {
    const char* name;
    QWidget* window;
    QAbstractButton* button;
  };
  WinAddPompa->show();
  WinKalkulatorEkologiczny->show();
  const Case cases[] = {
      {"OBLICZ", Form1, Form1->ui().BitBtn2},
      {"Wyczyść of the pump editor", WinAddPompa, WinAddPompa->ui().BitBtn5},
      {"Zamknij of the ecological calculator", WinKalkulatorEkologiczny,
       WinKalkulatorEkologiczny->ui().BitBtn2},
  };
  for (const Case& c : cases) {
    Activate(c.window);
    c.button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(c.button->hasFocus()) << c.name;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QSignalSpy clicks(c.button, &QAbstractButton::clicked);
      QTest::keyClick(c.button, key);
      EXPECT_EQ(clicks.count(), 1) << c.name << " " << key;
      Activate(c.window);
      c.button->setFocus(Qt::TabFocusReason);
    }
    c.window->hide();
  }
  Form1->show();
}

// Enter in a field of a window with a default button presses it: the editors' "Dodaj" (the pump
// editor's as the collector editor's), the fittings window's "OK", the location and collector
// windows' "Akceptuj".
TEST_F(KeyboardTest, EnterInAFieldPressesTheDefaultButton) {
  struct Case {
    const char* name;
    QWidget* window;
    QWidget* field;
    QPushButton* button;
  };
  const Case cases[] = {
      {"pump editor", WinAddPompa, WinAddPompa->ui().Edit2, WinAddPompa->ui().BitBtn1},
      {"collector editor", WinAddKolektor, WinAddKolektor->ui().Edit2,
       WinAddKolektor->ui().BitBtn1},
      {"fittings window", WinArmatura, WinArmatura->ui().EKolankoLiczba, WinArmatura->ui().BitBtn4},
      {"location window", WinLokalizacja, WinLokalizacja->ui().ComboWyborLokalizacji,
       WinLokalizacja->ui().BitBtn1},
      {"collector window", WinKolektor, WinKolektor->ui().ComboWyborKolektora,
       WinKolektor->ui().BitBtn1},
  };
  for (const Case& c : cases) {
    Activate(c.window);
    EXPECT_TRUE(c.button->isDefault()) << c.name;
    c.field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(c.field->hasFocus()) << c.name;
    QSignalSpy clicks(c.button, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1) << c.name;
    c.window->hide();
  }
  dialogs_.boxes.clear();
  Form1->show();
}

// Every catalogue editor's "Dodaj" is its default button, and Enter in any of its fields presses
// it: an edit, an editable list's field, a grid's cell that is not being typed in.
TEST_F(KeyboardTest, EnterInAnyFieldOfAnEditorPressesDodaj) {
  const struct {
    const char* name;
    QWidget* window;
    QPushButton* button;
  } cases[] = {
      {"collector editor", WinAddKolektor, WinAddKolektor->ui().BitBtn1},
      {"controller editor", WinAddSterownik, WinAddSterownik->ui().BitBtn1},
      {"vessel editor", WinAddNaczynie, WinAddNaczynie->ui().BitBtn1},
      {"pump editor", WinAddPompa, WinAddPompa->ui().BitBtn1},
      {"tank editor", WinAddZasobnik, WinAddZasobnik->ui().BitBtnDodaj},
      {"insulation editor", WinAddIzolacja, WinAddIzolacja->ui().BitBtn1},
      {"location editor", WinAddMiasta, WinAddMiasta->ui().BitBtn2},
      {"structure editor", WinAddKonstrukcja, WinAddKonstrukcja->ui().BitBtn2},
      {"producer editor", WinAddProducent, WinAddProducent->ui().BitBtn1},
      {"thickness editor", WinGrubosci, WinGrubosci->ui().btbDodaj},
  };
  std::vector<std::string> failures;
  for (const auto& c : cases) {
    Activate(c.window);
    EXPECT_EQ(c.button->text(), QStringLiteral("Dodaj")) << c.name;
    EXPECT_TRUE(c.button->isDefault()) << c.name;
    std::vector<QWidget*> fields;
    for (QLineEdit* edit : c.window->findChildren<QLineEdit*>())
      if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) fields.push_back(edit);
    for (QTableWidget* grid : c.window->findChildren<QTableWidget*>())
      if (grid->isVisible() && grid->isEnabled() && grid->editTriggers() != 0)
        fields.push_back(grid);
    EXPECT_FALSE(fields.empty()) << c.name;
    for (QWidget* field : fields) {
      Activate(c.window);
      if (auto* grid = qobject_cast<QTableWidget*>(field)) grid->setCurrentCell(1, 1);
      field->setFocus(Qt::TabFocusReason);
      if (!field->hasFocus()) {
        failures.push_back(std::string(c.name) + ": " + Name(field) + " takes no focus");
        continue;
      }
      QSignalSpy clicks(c.button, &QAbstractButton::clicked);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (clicks.count() != 1)
        failures.push_back(std::string(c.name) + ": Enter in " + Name(field) +
                           " pressed \"Dodaj\" " + std::to_string(clicks.count()) + " times");
    }
    c.window->hide();
  }
  dialogs_.boxes.clear();
  Form1->show();
  EXPECT_TRUE(failures.empty()) << Lines(failures);
}

// The results window opens with the focus on "Zamknij okno" each time, also after it was left
// with the focus in a grid: the same keys close it at every opening.
TEST_F(KeyboardTest, ResultsWindowOpensAtZamknijOknoEachTime) {
  for (int opening = 1; opening <= 3; ++opening) {
    QWidget* focused = nullptr;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      focused = QApplication::focusWidget();
      // The user moves on into a grid and leaves the window from there.
      WinWyniki->ui().tabZanieczyszczenia->setFocus(Qt::TabFocusReason);
      WinWyniki->reject();
    });
    WinWyniki->exec();
    EXPECT_EQ(focused, WinWyniki->ui().BitBtn2) << "opening " << opening << ": " << Name(focused);
  }
}

// Each control the focus goes to shows it: the window drawn around it differs from the same
// window with the focus elsewhere.
TEST_F(KeyboardTest, TheFocusedControlShowsTheFocus) {
  std::vector<std::string> failures;
  for (const auto& [name, window] : app_test::Windows()) {
    Activate(window);
    const Walk walk = WalkFocus(window, Qt::Key_Tab);
    for (QWidget* widget : walk.visited) {
      QWidget* around = widget->parentWidget();
      const QRect place = widget->geometry().adjusted(-3, -3, 3, 3);
      widget->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QImage focused = around->grab(place).toImage();
      widget->clearFocus();
      QApplication::processEvents();
      if (focused == around->grab(place).toImage())
        failures.push_back(std::string(name) + ": " + Name(widget) + " shows no focus");
    }
    window->hide();
  }
  Form1->show();
  EXPECT_TRUE(failures.empty()) << Lines(failures);
}

// Tab in a grid's cell being edited keeps what was typed and leaves the grid, as Tab does from the
// grid itself.
TEST_F(KeyboardTest, TabLeavesAGridWhoseCellIsEdited) {
  Activate(WinAddMiasta);
  QTableWidget* grid = WinAddMiasta->ui().DaneMiasta;
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentCell(1, 1);
  grid->editItem(grid->item(1, 1) ? grid->item(1, 1)
                                  : (grid->setItem(1, 1, new QTableWidgetItem), grid->item(1, 1)));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << Name(editor);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("12.5"));
  QTest::keyClick(editor, Qt::Key_Tab);
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus && focus != grid && !grid->isAncestorOf(focus)) << Name(focus);
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("12.5"));
  WinAddMiasta->hide();
}

// A device window left with the focus in its grid opens again at its first control, the list of
// models, so that a model is chosen by the keyboard.
TEST_F(KeyboardTest, DeviceWindowOpensAgainAtItsFirstControl) {
  Activate(WinKolektor);
  WinKolektor->ui().TabelaKolektorow->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(WinKolektor->ui().TabelaKolektorow->hasFocus());
  WinKolektor->hide();
  Activate(WinKolektor);
  EXPECT_TRUE(WinKolektor->ui().ComboWyborKolektora->hasFocus())
      << Name(QApplication::focusWidget());
  WinKolektor->hide();
}

// A label that opens its address on a click does so by the keyboard: Tab reaches it, Enter or
// Space opens it.
class KeyboardLinkTest : public KeyboardTest {
 protected:
  using Urls = BrowsingDialogs;
};

TEST_F(KeyboardLinkTest, EnterAndSpaceOpenAFocusedLink) {
  Urls urls;
  Activate(WinInfo);
  QWidget* link = WinInfo->ui().StaticText6;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    link->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(link->hasFocus());
    QTest::keyClick(link, key);
  }
  WinInfo->hide();
  ASSERT_EQ(urls.urls.size(), 2u);
  EXPECT_EQ(urls.urls[0], urls.urls[1]);
}

// The same walks on a laptop's screen at 150 % and 200 %, where the windows larger than the screen
// scroll their contents.
TEST(KeyboardScaled, EveryWindowIsUsedByTheKeyboardAt150And200Percent) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  for (const ScreenCase& screen : {ScreenCase{1920, 1080, 1.5}, ScreenCase{2560, 1600, 2}})
    RunOnScreen(screen, QStringLiteral("KeyboardTest.*:KeyboardLinkTest.*"));
}

}  // namespace
