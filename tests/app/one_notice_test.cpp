// One act of the user is one operation of the design, and the windows hear of it once: a keystroke
// in a field of the main window, a box ticked or a scheme picked sends one notice with all that
// changed (the outdoor pipe length, both a thermal and a hydraulic input, sent two).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "project/design_notice.h"
#include "recording_dialogs.h"
#include "started_program.h"

namespace {

class OneNoticeTest : public StartedWithDefaultsTest {
 protected:
  // The notices `act` sends, with their aspects.
  static std::vector<unsigned> NoticesOf(const std::function<void()>& act) {
    std::vector<unsigned> told;
    const QMetaObject::Connection listening =
        QObject::connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed,
                         [&told](unsigned aspects) { told.push_back(aspects); });
    act();
    QObject::disconnect(listening);
    return told;
  }

  RecordingDialogs dialogs_;
};

// Each field typed into with the results standing: the key's one notice takes them away, and a
// field the hydraulics read brings the hydraulic figures with it.
TEST_F(OneNoticeTest, AKeystrokeInAFieldSendsOneNotice) {
  const Ui::TForm1& f = Form1->ui();
  const struct {
    QLineEdit* edit;
    bool hydraulic;
  } cases[] = {
      {f.EDlugoscPrzewZew, true},  {f.EDlugoscPrzewWew, true}, {f.EHStatyczna, true},
      {f.ELiczbaKolektorow, true}, {f.ELiczbaOsob, false},     {f.ETempCWU, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit->objectName().toStdString());
    Form1->ui().BitBtn2->click();
    ASSERT_TRUE(thermal::ResultsStand(Engine));
    c.edit->setFocus();
    c.edit->end(false);
    const QString before = c.edit->text();
    const std::vector<unsigned> told = NoticesOf([&c] { QTest::keyClick(c.edit, Qt::Key_1); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0] & project::kResults);
    EXPECT_EQ((told[0] & project::kHydraulics) != 0, c.hydraulic);
    EXPECT_FALSE(thermal::ResultsStand(Engine));
    // The key taken back: the results are gone already, so only what the hydraulics read follows.
    EXPECT_EQ(NoticesOf([&c] { QTest::keyClick(c.edit, Qt::Key_Backspace); }).size(),
              c.hydraulic ? 1u : 0u);
    EXPECT_EQ(c.edit->text(), before);
  }
}

// A box ticked and a scheme picked with the results standing: one notice each.
TEST_F(OneNoticeTest, ABoxOrASchemeSendsOneNotice) {
  const Ui::TForm1& f = Form1->ui();
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{f.CheckIzolacja, f.Button3, f.CheckCyrkulacja}) {
    SCOPED_TRACE(button->objectName().toStdString());
    Form1->ui().BitBtn2->click();
    ASSERT_TRUE(thermal::ResultsStand(Engine));
    EXPECT_EQ(NoticesOf([button] { button->click(); }).size(), 1u);
    EXPECT_FALSE(thermal::ResultsStand(Engine));
  }
}

}  // namespace
