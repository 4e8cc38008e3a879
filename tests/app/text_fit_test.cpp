// Every text of every window fits its widget at the program's font (and no button is blank):
// labels, buttons, check boxes, radio buttons, group titles, and a grid's column titles and cells
// against their column; and the collector window's chart and the device windows' addresses read
// whole. The windows are
// created as start-up creates them and checked as their forms lay them out, at 100 %, and once more
// at 150 % and 200 % on screens of those scales.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/windows.h"
#include "engine/vindargast2.h"
#include "main/izolacja.h"
#include "main/kolektor.h"
#include "main/vindargast.h"
#include "recording_dialogs.h"
#include "screen_case.h"
#include "started_program.h"
#include "window_list.h"

namespace {

QString Plain(QString text) {
  return text.remove(QLatin1Char('&'));
}

// The width the lines of a text take, the widest line counting.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int width = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

int TextLines(const QString& text) {
  return static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
}

class TextFit {
 public:
  explicit TextFit(QString window) : window_(std::move(window)) {}

  void Check(QWidget* widget) {
    Inside(widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) return Label(label);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) return Indicator(box);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) return Indicator(radio);
    if (auto* button = qobject_cast<QPushButton*>(widget)) return Button(button);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return Group(group);
    if (auto* grid = qobject_cast<QTableWidget*>(widget)) return Grid(grid);
  }

  std::vector<std::string> failures;

 private:
  void Fail(const QWidget* widget, const QString& text, int need, int have,
            const char* what = "wide") {
    failures.push_back(window_.toStdString() + "/" + widget->objectName().toStdString() + " \"" +
                       text.toStdString() + "\": " + what + " " + std::to_string(need) + " > " +
                       std::to_string(have));
  }

  // A widget reaching beyond its parent is cut off (a scroll area's contents scroll instead).
  void Inside(QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow()) return;
    if (parent->parentWidget() && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
      return;
    if (qobject_cast<const QAbstractScrollArea*>(parent)) return;
    const QRect room = parent->rect();
    const QRect place = widget->geometry();
    // Wholly outside is out of view on purpose (a second tank's half of a window that widens).
    if (!room.contains(place) && room.intersects(place))
      failures.push_back(window_.toStdString() + "/" + widget->objectName().toStdString() +
                         ": cut off, at " + std::to_string(place.right()) + "," +
                         std::to_string(place.bottom()) + " in " + std::to_string(room.width()) +
                         "x" + std::to_string(room.height()));
  }

  void Label(QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) return;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    if (label->wordWrap()) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                Qt::TextWordWrap | label->alignment(), text);
      if (needed.height() > room.height())
        Fail(label, text, needed.height(), room.height(), "high");
      return;
    }
    const QString shown = label->buddy() ? Plain(text) : text;
    const int width = TextWidth(metrics, shown);
    if (width > room.width()) Fail(label, text, width, room.width());
    const int height = TextLines(shown) * metrics.height();
    if (height > room.height() + 1) Fail(label, text, height, room.height(), "high");
  }

  void Indicator(QAbstractButton* button) {
    if (button->text().isEmpty()) return;
    const QSize needed = button->sizeHint();
    if (needed.width() > button->width())
      Fail(button, button->text(), needed.width(), button->width());
    const int height = QFontMetrics(button->font()).height();
    if (height > button->height()) Fail(button, button->text(), height, button->height(), "high");
  }

  void Button(QPushButton* button) {
    const QString text = Plain(button->text());
    if (text.isEmpty()) {
      if (button->icon().isNull())
        failures.push_back(window_.toStdString() + "/" + button->objectName().toStdString() +
                           ": a blank button");
      return;
    }
    const QFontMetrics metrics(button->font());
    int width = TextWidth(metrics, text);
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    const int room = button->width() - 4;
    if (width > room) Fail(button, text, width, room);
    const int height = TextLines(text) * metrics.height();
    if (height > button->height()) Fail(button, text, height, button->height(), "high");
  }

  void Group(QGroupBox* group) {
    const QString title = Plain(group->title());
    if (title.isEmpty()) return;
    const int width = QFontMetrics(group->font()).horizontalAdvance(title) + 12;
    if (width > group->width()) Fail(group, title, width, group->width());
  }

  void Grid(QTableWidget* grid) {
    const QFontMetrics header(grid->horizontalHeader()->font());
    for (int col = 0; col < grid->columnCount(); ++col) {
      if (grid->isColumnHidden(col)) continue;
      // A cell is painted within its column and row less the grid line, its text 2 px in from
      // either side.
      const int gridLine = grid->showGrid() ? 1 : 0;
      const int room = grid->columnWidth(col) - gridLine - 4;
      if (grid->horizontalHeader()->isVisible() || !grid->horizontalHeader()->isHidden()) {
        if (const QTableWidgetItem* title = grid->horizontalHeaderItem(col)) {
          const int width = TextWidth(header, title->text());
          if (!grid->horizontalHeader()->isHidden() && width > room)
            Fail(grid, title->text() + " (column title)", width, room);
        }
      }
      for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* item = grid->item(row, col);
        if (!item || item->text().isEmpty() || grid->isRowHidden(row)) continue;
        // The font the grid paints the cell with: its own, unless the cell has one.
        const QVariant own = item->data(Qt::FontRole);
        const QFontMetrics cells(own.isValid() ? own.value<QFont>().resolve(grid->font())
                                               : grid->font());
        const QString text = item->text();
        const int width = TextWidth(cells, text);
        if (width <= room) continue;
        // A text wider than its column may break at its blanks when the row holds its lines.
        int widestWord = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
          widestWord = std::max(widestWord, cells.horizontalAdvance(word));
        const int height =
            cells.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text).height();
        if (widestWord > room) {
          Fail(grid, text, widestWord, room);
        } else if (height > grid->rowHeight(row) - gridLine) {
          Fail(grid, text, height, grid->rowHeight(row) - gridLine, "high");
        }
      }
    }
  }

  QString window_;
};

std::string Lines(const std::vector<std::string>& failures) {
  std::string all;
  for (const std::string& failure : failures) all += failure + "\n";
  return all;
}

// Picks each entry of a list as the user does, then runs `check`.
void ForEachEntry(QComboBox* list, const std::function<void()>& check) {
  ASSERT_GT(list->count(), 1);
  for (int entry = 0; entry < list->count(); ++entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
    QApplication::processEvents();
    check();
  }
}

class TextFitTest : public StartedProgramTest {
 protected:
  RecordingDialogs dialogs_;
};

TEST_F(TextFitTest, EveryTextFitsItsWidget) {
  std::vector<std::string> failures;
  for (const auto& [name, window] : app_test::Windows()) {
    // Shown, so that every layout has placed its widgets; a box a showing raises is recorded.
    const bool shown = window->isVisible();
    window->show();
    QApplication::processEvents();
    TextFit fit{QString::fromUtf8(name)};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(window)) continue;
      fit.Check(widget);
    }
    if (!shown) window->hide();
    failures.insert(failures.end(), fit.failures.begin(), fit.failures.end());
  }
  EXPECT_TRUE(failures.empty()) << failures.size() << " texts do not fit:\n" << Lines(failures);
}

// The insulation window shows one kind at a time: each kind of the program's catalogue, its long
// materials and producers' names among them, reads whole in the kind's grid.
TEST_F(TextFitTest, EveryInsulationKindFitsItsGrid) {
  WinIzolacja->show();
  QApplication::processEvents();
  TextFit fit{QStringLiteral("WinIzolacja")};
  ForEachEntry(WinIzolacja->ui().ComboWyborIzolacji,
               [&fit] { fit.Check(WinIzolacja->ui().TabelaIzolacja); });
  WinIzolacja->hide();
  EXPECT_TRUE(fit.failures.empty()) << Lines(fit.failures);
}

// The collector window's chart: the numbers of its axes stand apart inside the chart, drawn at
// the screen's own pixels.
TEST_F(TextFitTest, TheCollectorsChartReadsWhole) {
  WinKolektor->show();
  QApplication::processEvents();
  const QImage& chart = WinKolektor->Chart();
  EXPECT_EQ(chart.devicePixelRatio(), WinKolektor->devicePixelRatioF());
  const QRect room(QPoint(), chart.deviceIndependentSize().toSize());
  const std::vector<TWinKolektor::ChartLabel> labels = WinKolektor->ChartLabels();
  for (const TWinKolektor::ChartLabel& label : labels)
    EXPECT_TRUE(room.contains(label.place)) << label.text.toStdString();
  // The temperature differences 0 to 140 along the bottom, then the efficiencies.
  ASSERT_GE(labels.size(), 8u);
  for (size_t k = 1; k < 8; ++k) {
    const int gap = labels[k].place.left() - labels[k - 1].place.right() - 1;
    EXPECT_GE(gap, 3) << labels[k - 1].text.toStdString() << " " << labels[k].text.toStdString();
  }
  WinKolektor->hide();
}

// Each device's addresses read whole in their labels, in every device window.
TEST_F(TextFitTest, EveryDevicesAddressesReadWhole) {
  struct Case {
    const char* name;
    QWidget* window;
    QComboBox* devices;
    std::vector<QLabel*> links;
  };
  const Case cases[] = {
      {"WinKolektor",
       WinKolektor,
       WinKolektor->ui().ComboWyborKolektora,
       {WinKolektor->ui().StaticText8, WinKolektor->ui().StaticText6,
        WinKolektor->ui().StaticText9}},
      {"WinZasobnik",
       WinZasobnik,
       WinZasobnik->ui().ComboWyborZasobnika,
       {WinZasobnik->ui().StaticText2}},
      {"WinZasobnik",
       WinZasobnik,
       WinZasobnik->ui().ComboWyborZasobnika2,
       {WinZasobnik->ui().StaticText4}},
      {"WinSterownik",
       WinSterownik,
       WinSterownik->ui().ComboWyborSterownika,
       {WinSterownik->ui().StaticText2}},
      {"WinNaczynie",
       WinNaczynie,
       WinNaczynie->ui().ComboWyborNaczynia,
       {WinNaczynie->ui().StaticText2}},
      {"WinPompa",
       WinPompa,
       WinPompa->ui().ComboWyborPompy,
       {WinPompa->ui().StaticText2, WinPompa->ui().StaticText4}},
      {"WinIzolacja",
       WinIzolacja,
       WinIzolacja->ui().ComboWyborIzolacji,
       {WinIzolacja->ui().StaticText8}},
      {"WinIzolacja",
       WinIzolacja,
       WinIzolacja->ui().ComboWyborKonstrukcji,
       {WinIzolacja->ui().StaticText11}},
  };
  std::vector<std::string> failures;
  for (const Case& c : cases) {
    c.window->show();
    QApplication::processEvents();
    ASSERT_GT(c.devices->count(), 1) << c.name;
    TextFit fit{QString::fromUtf8(c.name)};
    for (int row = 0; row < c.devices->count(); ++row) {
      c.devices->setCurrentIndex(row);
      emit c.devices->activated(row);
      QApplication::processEvents();
      for (QLabel* link : c.links) {
        const QString address = link->property("link").toString();
        EXPECT_EQ(link->text().remove(QChar(0x200B)).toStdString(), address.toStdString())
            << c.name << "/" << link->objectName().toStdString();
        fit.Check(link);
      }
    }
    c.window->hide();
    failures.insert(failures.end(), fit.failures.begin(), fit.failures.end());
  }
  EXPECT_TRUE(failures.empty()) << Lines(failures);
}

// The same checks on screens scaled by 150 % and 200 %, where the fonts' widths are those of
// their scaled sizes.
TEST(TextFitScaled, EveryTextFitsAt150And200Percent) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  for (const ScreenCase& screen : {ScreenCase{1920, 1080, 1.5}, ScreenCase{2560, 1600, 2}})
    RunOnScreen(screen, QStringLiteral("TextFitTest.*"));
}

}  // namespace
