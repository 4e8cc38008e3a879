// The updates from the vendor's server that the main window's menu "Aktualizacja" starts.
#pragma once

#include <QString>
#include <functional>
#include <string>

namespace online {

// "Urządzenia": the catalogues from the server, the user's own rows kept.
void UpdateCatalogues();

// "Program": a newer program from the server, swapped in and started. `status` is told the
// server's address once the version file is known to be there.
void UpdateProgram(const std::function<void(const QString&)>& status);

// The program at address, checked (a whole program of this machine that, started here, answers
// as this program in the version the version file announced: its "wersja" and "minor") and only
// then swapped in for the running one and started; anything else leaves the running one.
void DownloadProgramUpdate(const QString& address, const QString& localFileName,
                           const std::string& major, const std::string& minor);

}  // namespace online
