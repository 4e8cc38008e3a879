// The user's own changes of a window's inputs, apart from what the program writes into them.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform {

// Runs handler, under the handler guard, whenever the user changes one of the window's inputs:
// text typed, pasted or cut in an edit (also a list's own), a box ticked, a button of a group
// chosen, an entry picked from a list. What the program writes into its widgets runs nothing.
void OnUserChange(QWidget* window, const std::function<void()>& handler);

// A text by its value when it is a number ("20.0" reads as "20"), else as it stands: a number
// written again in another form changes nothing a result was computed from.
QString ValueOf(const QString& text);

// The values of the inputs OnUserChange watches: the edits' texts by their value, each list's
// text and each box's or group button's state, in the window's order. Two readings that differ
// tell that the user changed a value, not only touched an input.
QStringList InputValues(const QWidget* window);

}  // namespace platform
