// One binder between a window's widgets and the design's fields.
//
// The rule every window keeps: the design owns its values, a window shows them. The binder passes
// the user's own acts to the design (text typed, pasted or cut in an edit or an editable list's
// edit: `textEdited`; a box or radio clicked: `clicked`; an entry picked: `activated`) and writes
// the design's texts into the widgets when the design's notice says something changed: only the
// texts that differ, and never into the edit being typed in (it gets the design's text when the
// focus leaves it). What the program writes into a widget is no act of the user's, so it never
// comes back as an edit, and no window needs a flag against its own writes. What a change handler
// once did also for a change written from code is a rule of the design (the engine's follow rule),
// not the work of a widget's signal.
//
// A window builds its table once, after its widgets are set up:
//
//   binder_.Text(ui().Evat, [] { return sheet.At(Field::Vat).text; },
//                [this](const std::string& text) { Type(Field::Vat, text); }, decimalKeys);
//   binder_.Box(ui().CheckKredyt, [] { return sheet.Ticked(Option::Subsidy); },
//               [this](bool ticked) { Tick(Option::Subsidy, ticked); }, {ui().EKredyt});
//
// and calls Show() on the notice. Every handler runs under the handler guard. The typing of an edit
// ends when the focus leaves it for another field, and when its window is hidden, closed, or gives
// its place to another window of the program (not to a message box or a popup the user goes on
// typing past).
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace platform {

// The key rule of an edit: installs the window's key filter (digits, a decimal number) once.
using KeyRule = std::function<void(QLineEdit*)>;

class Binder : public QObject {
 public:
  // The design's text for an edit; none leaves the edit's text as it stands.
  using TextOf = std::function<std::optional<std::string>()>;
  using Typed = std::function<void(const std::string&)>;
  // The design's state of a box or radio; none leaves it as it stands (a box of the window's own).
  using StateOf = std::function<std::optional<bool>()>;
  using Clicked = std::function<void(bool)>;
  // The design's entry of a list; none leaves it as it stands.
  using IndexOf = std::function<std::optional<int>()>;
  using Picked = std::function<void(int)>;

  // A member of the window it binds: its connections and filters end with it.
  Binder() = default;

  // An edit that shows `shown` and passes what the user types to `typed` (none: an edit that only
  // shows a figure of the design).
  Binder& Text(QLineEdit* edit, TextOf shown, Typed typed = {}, KeyRule keys = {});
  // A box or radio that shows `shown` and passes the user's click with the state it leaves to
  // `clicked`; the widgets in `enables` are enabled while it is ticked, whoever ticked it.
  Binder& Box(QAbstractButton* box, StateOf shown, Clicked clicked = {},
              std::vector<QWidget*> enables = {});
  // A list that shows the entry `shown` and passes the user's pick to `picked`; what the user types
  // into an editable list's own edit goes to `typed`.
  Binder& List(QComboBox* list, IndexOf shown, Picked picked = {}, Typed typed = {});

  // Runs after every act the table passes to the design, also one the design refused: what
  // follows any change of the window's inputs (results that no longer stand go).
  void AfterEachAct(std::function<void()> after) { after_ = std::move(after); }

  // Writes what the design holds into every widget of the table: only what differs, never into
  // the edit being typed in.
  void Show();
  // Another design on screen (an open, a showing): every widget takes what it holds, the edit
  // typed in too.
  void ShowAll() {
    typing_ = nullptr;
    Show();
  }
  // The edit the user is typing in: edited, and the focus has not left it since.
  QLineEdit* Typing() const { return typing_; }
  // The edit takes the design's text now, typed in or not (a value the design refused and put
  // back).
  void Restore(QLineEdit* edit);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TextRow {
    QLineEdit* edit;
    TextOf shown;
  };
  struct BoxRow {
    QAbstractButton* box;
    StateOf shown;
    std::vector<QWidget*> enables;
  };
  struct ListRow {
    QComboBox* list;
    IndexOf shown;
  };
  void ShowText(const TextRow& row) const;
  void Enable(const BoxRow& row) const;
  // The edit is typed in: the design's writes pass it by until the focus leaves it.
  void Edited(QLineEdit* edit);
  // The edit typed in takes the design's text, and no edit is typed in.
  void EndTyping();
  // Watches the window of the table's widgets for its hiding and its deactivation.
  void WatchWindow(QWidget* widget);
  // Connects the after-act step to a signal of the user's act, as a handler of its own, so that a
  // refused act runs it too.
  template <class Widget, class Signal>
  void FollowAct(Widget* widget, Signal signal);

  std::vector<TextRow> texts_;
  std::vector<BoxRow> boxes_;
  std::vector<ListRow> lists_;
  QLineEdit* typing_ = nullptr;
  QWidget* window_ = nullptr;
  std::function<void()> after_;
};

}  // namespace platform
