// Windows that scroll on a laptop's screen (1366 x 768 at 125 %) still serve the user whole: a
// device dragged in the set builder reaches the set's list, as a drag held at the edge of the view
// scrolls it until the list shows, from wherever the user had scrolled to; and in the set opener,
// after "Pokaż zestaw" has put a set's long texts in the middle column, every name of the list and
// every text of the set reads whole, no column over another. Run on an offscreen screen of that
// size and scale (the test starts itself for it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "app/windows.h"
#include "drag.h"
#include "online/OpenZestaw.h"
#include "online/zestawy.h"
#include "program_on_screen.h"
#include "temp_dir.h"

namespace {

TEST(LaptopScreen, TheSetWindowsServeTheUserWhole) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  RunOnScreen({1366, 768, 1.25}, QStringLiteral("SetBuilderDragOnScreen.*:SetOpenerOnScreen.*"));
}

class SetBuilderDragOnScreen : public ProgramOnScreen {};

TEST_F(SetBuilderDragOnScreen, ADragAtTheEdgeScrollsTheListIntoView) {
  WinZestawy->show();
  auto* area = WinZestawy->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  ASSERT_NE(area, nullptr) << "the window fits the screen: nothing to scroll";
  QListWidget* set = WinZestawy->ui().ListaZestaw;
  QScrollBar* bar = area->verticalScrollBar();
  const auto whole = [area, set] {
    const QRect place(set->mapTo(area->viewport(), QPoint()), set->size());
    return area->viewport()->rect().contains(place);
  };
  int outOfView = 0;
  for (const bool atFoot : {true, false}) {
    SCOPED_TRACE(atFoot ? "scrolled to the foot" : "at the head");
    bar->setValue(atFoot ? bar->maximum() : 0);
    QApplication::processEvents();
    if (whole()) continue;
    ++outOfView;
    const bool above = set->mapTo(area->viewport(), QPoint()).y() < 0;
    const QPoint edge(area->viewport()->width() / 2, above ? 3 : area->viewport()->height() - 4);
    DragAt(area, edge, QEvent::DragEnter);
    DragAt(area, edge);
    EXPECT_TRUE(WaitUntil("the set's list in view", whole));
    DragLeaves(area);
  }
  // At least one place of the view hides the list: else the screen tests nothing.
  EXPECT_GT(outOfView, 0);
  WinZestawy->hide();
}

class SetOpenerOnScreen : public ProgramOnScreen {};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(SetOpenerOnScreen, ShowingALongSetKeepsEveryNameWhole) {
  std::string set = ReadFileBytes(std::string(VINDARGAST_FIXTURES) + "/sets/one_tank_set.xml");
  set = Replaced(set, ">Kalorynka</field>",
                 ">Hurtownia Instalacji Solarnych i Grzewczych Kalorynka</field>");
  set = Replaced(set, ">biuro@kalorynka.example<",
                 ">dzial.handlowy.instalacji.solarnych@kalorynka-hurtownia.example<");
  const std::string name = "Zestaw solarny dla domu jednorodzinnego z basenem i garazem.xml";
  folder.Write("Zestawy/" + name, set);
  folder.Write("Zestawy/Dom.xml", set);

  WinOpenZestaw->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WinOpenZestaw));
  Ui::TWinOpenZestaw& w = WinOpenZestaw->ui();
  ASSERT_NE(WinOpenZestaw->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea")), nullptr)
      << "the window fits the screen: the case shows nothing";
  const auto found = w.FileListBox1->findItems(QString::fromStdString(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  w.FileListBox1->setCurrentItem(found[0]);
  w.BitBtn2->click();
  ASSERT_TRUE(w.StaticText10->text().startsWith(QStringLiteral("Hurtownia")));
  QApplication::processEvents();
  QApplication::processEvents();

  // The widest name's room, its item's margins with it, within what the list shows.
  EXPECT_LE(w.FileListBox1->sizeHintForColumn(0), w.FileListBox1->viewport()->width());
  // The columns side by side, none over another.
  const QGroupBox* columns[] = {w.GroupLista, w.GroupDane, w.GroupUrzadzenia};
  for (int k = 1; k < 3; ++k)
    EXPECT_LE(columns[k - 1]->geometry().right(), columns[k]->geometry().left())
        << columns[k]->objectName().toStdString();
  // The set's texts whole.
  for (const QLabel* label : w.GroupDane->findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
  WinOpenZestaw->hide();
}

}  // namespace
