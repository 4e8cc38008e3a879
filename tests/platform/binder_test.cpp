// The binder between a window's widgets and the design: the user's acts reach the design, the
// design's texts are written back only where they differ and never into the edit being typed in,
// and what the program writes never comes back as an edit.
#include "platform/binder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "keys.h"
#include "own_display.h"
#include "own_process.h"
#include "platform/scripted_dialogs.h"
#include "qt_app.h"
#include "wait.h"

namespace {

// The design in miniature, and what the user's acts passed to it.
struct Design {
  std::string vat = "23";
  std::string total = "100";
  bool loan = false;
  bool series = false;
  int fuel = 0;
  std::vector<std::string> typed;
  std::vector<bool> clicked;
  std::vector<int> picked;
};

class Window : public QWidget {
 public:
  explicit Window(Design& design) : design_(design) {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{&vat, &total, &loan, &loanAmount,
                                                           &series, &parallel, &fuel, &scale})
      layout->addWidget(widget);
    fuel.addItems({"gaz", "olej", "węgiel"});
    scale.setEditable(true);
    scale.addItems({"18", "32"});
    binder.Text(
        &vat, [this] { return design_.vat; },
        [this](const std::string& text) {
          design_.vat = text;
          design_.typed.push_back(text);
          binder.Show();
        },
        [this](QLineEdit* edit) { keyRules.push_back(edit); });
    // A figure the design derives, only shown.
    binder.Text(&total, [this] { return design_.total; });
    binder.Box(
        &loan, [this] { return design_.loan; },
        [this](bool ticked) {
          design_.loan = ticked;
          design_.clicked.push_back(ticked);
        },
        {&loanAmount});
    binder.Box(
        &series, [this] { return design_.series; },
        [this](bool ticked) { design_.series = ticked; });
    binder.Box(
        &parallel, [this] { return !design_.series; },
        [this](bool ticked) { design_.series = !ticked; });
    binder.List(
        &fuel, [this] { return design_.fuel; },
        [this](int index) {
          design_.fuel = index;
          design_.picked.push_back(index);
        });
    binder.List(
        &scale, [] { return std::nullopt; }, {},
        [this](const std::string& text) { design_.typed.push_back("scale " + text); });
  }

  QLineEdit vat, total, loanAmount;
  QCheckBox loan;
  QRadioButton series, parallel;
  QComboBox fuel, scale;
  platform::Binder binder;
  std::vector<QLineEdit*> keyRules;

 private:
  Design& design_;
};

class BinderTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    window_.binder.Show();
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  Design design_;
  Window window_{design_};
};

TEST_F(BinderTest, WhatTheProgramWritesIsNoEditOfTheUsers) {
  window_.vat.setText("8");
  window_.loan.setChecked(true);
  window_.fuel.setCurrentIndex(2);
  window_.scale.setEditText("stosowana skala");
  EXPECT_TRUE(design_.typed.empty());
  EXPECT_TRUE(design_.clicked.empty());
  EXPECT_TRUE(design_.picked.empty());
  EXPECT_EQ(design_.vat, "23");
}

TEST_F(BinderTest, TheUsersActsReachTheDesign) {
  window_.vat.setFocus();
  window_.vat.selectAll();
  TypeKeys(&window_.vat, "8");
  window_.loan.click();
  window_.fuel.setFocus();
  QTest::keyClick(&window_.fuel, Qt::Key_Down);
  window_.scale.lineEdit()->setFocus();
  window_.scale.lineEdit()->selectAll();
  TypeKeys(window_.scale.lineEdit(), "1");

  EXPECT_EQ(design_.typed, (std::vector<std::string>{"8", "scale 1"}));
  EXPECT_EQ(design_.vat, "8");
  EXPECT_EQ(design_.clicked, std::vector<bool>{true});
  EXPECT_TRUE(window_.loanAmount.isEnabled()) << "the loan's box enables its amount";
  EXPECT_EQ(design_.picked, std::vector<int>{1});
  EXPECT_EQ(window_.keyRules, std::vector<QLineEdit*>{&window_.vat})
      << "the key rule is installed once, on its edit";
}

TEST_F(BinderTest, TheDesignIsWrittenOnlyWhereItDiffers) {
  int writes = 0;
  QObject::connect(&window_.total, &QLineEdit::textChanged, [&writes] { ++writes; });
  window_.binder.Show();
  EXPECT_EQ(writes, 0) << "a text the edit holds is not written again";
  design_.total = "123.45";
  window_.binder.Show();
  window_.binder.Show();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(window_.total.text(), "123.45");
}

TEST_F(BinderTest, TheEditBeingTypedInTakesTheDesignsTextWhenTheFocusLeavesIt) {
  window_.vat.setFocus();
  window_.vat.selectAll();
  TypeKeys(&window_.vat, "2,");
  EXPECT_EQ(window_.binder.Typing(), &window_.vat);
  // The design reads the rate its own way, and something else changes meanwhile.
  design_.vat = "2";
  design_.total = "102";
  window_.binder.Show();
  EXPECT_EQ(window_.vat.text(), "2,") << "never written into while typed in";
  EXPECT_EQ(window_.total.text(), "102");

  window_.total.setFocus();
  EXPECT_EQ(window_.vat.text(), "2");
  EXPECT_EQ(window_.binder.Typing(), nullptr);
  EXPECT_EQ(design_.typed, (std::vector<std::string>{"2", "2,"}));
}

TEST_F(BinderTest, BoxesAndRadiosShowTheDesignAndTheirWidgetsFollow) {
  design_.loan = true;
  design_.series = true;
  window_.binder.Show();
  EXPECT_TRUE(window_.loan.isChecked());
  EXPECT_TRUE(window_.loanAmount.isEnabled());
  EXPECT_TRUE(window_.series.isChecked());
  EXPECT_FALSE(window_.parallel.isChecked());

  design_.loan = false;
  design_.series = false;
  window_.binder.Show();
  EXPECT_FALSE(window_.loan.isChecked());
  EXPECT_FALSE(window_.loanAmount.isEnabled());
  EXPECT_TRUE(window_.parallel.isChecked());
  EXPECT_TRUE(design_.clicked.empty()) << "a state shown is no click";
}

TEST_F(BinderTest, ARestoredEditTakesTheDesignsTextWhileTypedIn) {
  window_.vat.setFocus();
  TypeKeys(&window_.vat, "9");
  design_.vat = "23";
  window_.binder.Restore(&window_.vat);
  EXPECT_EQ(window_.vat.text(), "23");
  EXPECT_EQ(window_.binder.Typing(), nullptr);
}

TEST_F(BinderTest, AnotherDesignReachesTheEditTypedInToo) {
  window_.vat.setFocus();
  TypeKeys(&window_.vat, "9");
  design_.vat = "8";
  window_.binder.ShowAll();
  EXPECT_EQ(window_.vat.text(), "8");
}

}  // namespace

// What follows any change of the window's inputs runs after each of the user's acts, once, also
// after an act the design refused; what the program writes runs nothing.
TEST_F(BinderTest, WhatFollowsRunsAfterEachActOfTheUser) {
  int after = 0;
  window_.binder.AfterEachAct([&after] { ++after; });
  window_.vat.setText("8");
  window_.loan.setChecked(true);
  window_.fuel.setCurrentIndex(2);
  window_.binder.Show();
  EXPECT_EQ(after, 0) << "the program's writes";

  window_.vat.setFocus();
  window_.vat.selectAll();
  TypeKeys(&window_.vat, "7");
  window_.loan.click();
  window_.series.click();
  window_.fuel.setFocus();
  QTest::keyClick(&window_.fuel, Qt::Key_Down);
  window_.scale.lineEdit()->setFocus();
  TypeKeys(window_.scale.lineEdit(), "2");
  EXPECT_EQ(after, 5);

  QWidget host;
  auto* price = new QLineEdit(&host);
  host.show();
  platform::Binder refusing;
  refusing.Text(
      price, [] { return std::string("10"); },
      [](const std::string& text) { throw NumberConversionError("'" + text + "' is no number"); });
  refusing.AfterEachAct([&after] { ++after; });
  refusing.Show();
  platform::ScriptedDialogs dialogs;
  dialogs.ExpectError("'10x' is no number");
  price->setFocus();
  price->end(false);
  TypeKeys(price, "x");
  EXPECT_EQ(after, 6) << "a refused act";
}

// The typing of an edit ends with its window: hidden (Escape), closed (Alt+F4, its button) or left
// for another window of the program; the next showing writes the design's text into it.
TEST_F(BinderTest, TheTypingEndsWhenTheWindowGoesOrGivesWayToAnother) {
  const struct {
    const char* name;
    std::function<void(Window&, QWidget&)> leave;
  } ways[] = {
      {"hidden", [](Window& window, QWidget&) { window.hide(); }},
      {"closed", [](Window& window, QWidget&) { window.close(); }},
      {"another window of the program",
       [](Window&, QWidget& other) {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Design design;
    Window window(design);
    QWidget other;
    window.binder.Show();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.vat.setFocus();
    window.vat.selectAll();
    TypeKeys(&window.vat, "2,");
    ASSERT_EQ(window.binder.Typing(), &window.vat);
    design.vat = "2";  // the design reads the rate its own way

    way.leave(window, other);
    EXPECT_EQ(window.binder.Typing(), nullptr);
    EXPECT_EQ(window.vat.text(), "2");
    design.vat = "8";  // changed elsewhere while the window is away
    window.show();
    window.binder.Show();
    EXPECT_EQ(window.vat.text(), "8");
  }
}

// A message box taking the focus is no leaving: the edit is still typed in, and the design's text,
// another than the typed one, is not written into it. Only a window system moves the activation
// and the focus to the box (offscreen sends neither): the test runs again in a process of its own
// on an X server of its own, and there sees the events come.
TEST_F(BinderTest, AMessageBoxTakingTheFocusIsNoLeaving) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    if (!OwnDisplay::Installed()) GTEST_SKIP() << "Xvfb missing (tools/setup installs it)";
    const OwnDisplay display;
    ASSERT_TRUE(display.Ready());
    EXPECT_EQ(FailureOfTestInItsOwnProcess("BinderTest.AMessageBoxTakingTheFocusIsNoLeaving",
                                           display.Environment()),
              "");
    return;
  }
  struct Seen : QObject {
    int focusOut = 0;
    int deactivated = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      focusOut += event->type() == QEvent::FocusOut;
      deactivated += event->type() == QEvent::WindowDeactivate;
      return false;
    }
  } seen;
  window_.vat.setFocus();
  window_.vat.selectAll();
  TypeKeys(&window_.vat, "2,");
  design_.vat = "2";
  window_.vat.installEventFilter(&seen);
  window_.installEventFilter(&seen);
  QMessageBox box(QMessageBox::Warning, "Uwaga", "Sprawdź stawkę", QMessageBox::Ok, &window_);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  EXPECT_TRUE(WaitUntil("the edit's focus-out and the window's deactivation",
                        [&seen] { return seen.focusOut > 0 && seen.deactivated > 0; }));
  window_.removeEventFilter(&seen);
  window_.vat.removeEventFilter(&seen);
  window_.binder.Show();
  EXPECT_EQ(window_.binder.Typing(), &window_.vat);
  EXPECT_EQ(window_.vat.text(), "2,");
  box.hide();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  window_.binder.Show();
  EXPECT_EQ(window_.binder.Typing(), &window_.vat);
  EXPECT_EQ(window_.vat.text(), "2,");
}
