// The status bar's texts, as every window writes them ("Wybrano miasto: ...", "Wybrano Kolektor:
// ..."): a message to the user, not a value of the design. The main window, which holds the bar,
// takes them; no window calls it for them.
#pragma once

#include <QString>
#include <functional>

namespace status_text {

// Writes the text into the panel of the status bar; nothing while no bar takes them.
void Show(int panel, const QString& text);

// Where the texts go: the main window's bar from its creation to its end, none after.
void SetBar(std::function<void(int panel, const QString& text)> bar);

}  // namespace status_text
