// The updates from the vendor's server that the main window's menu "Aktualizacja" starts.
#pragma once

#include <QString>
#include <functional>
#include <string>

namespace online {

// "Urządzenia": the catalogues from the server, the user's own rows kept.
void UpdateCatalogues();

// What the program update asks of the main window.
struct ProgramUpdateHooks {
  // Told the server's address once the version file is known to be there.
  std::function<void(const QString& address)> status;
  // Saves the design as "Zapisz" does; true when it was saved.
  std::function<bool()> saveDesign;
};

// "Program": a newer program from the server, checked, started from its own file and put in
// place of the running one once it says that it runs; this one then ends. The windows take input
// meanwhile; closing the progress window stops it, leaving the program as it was. Before this
// program ends, a design changed since its last save is offered to be saved.
void UpdateProgram(const ProgramUpdateHooks& hooks);

// Whether a program update runs (from the download until the new program is in place).
bool ProgramUpdateRunning();

// Stops the program update that runs: the program stays as it was and nothing of the update
// stays behind. Nothing happens when none runs.
void StopProgramUpdate();

// While a program update runs, another update or a set download must wait: says so and returns
// true; false when none runs.
bool RefusedDuringProgramUpdate();

}  // namespace online
