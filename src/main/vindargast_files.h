// The main window's "Plik" commands on whole designs: open and save a project file, save the
// design as the default settings, restore the factory settings, read the default settings at the
// first showing. Each works on Engine; every window, the main window's inputs included, follows the
// design through its notice.
#pragma once

class TForm1;

namespace files {

// The default settings file and the factory settings file, in the working folder.
inline constexpr const char* kDefaultFile = "default.xml";
inline constexpr const char* kFactoryFile = "default_fabryczne.xml";

// "Otwórz" (Ctrl+O): asks for a file, reads it into Engine and the windows, reports it in the
// status bar, refreshes the inputs and clears the results of the design before. A failed read
// changes nothing but the status bar, which then names no file as read.
void OpenProject(TForm1& form);

// "Zapisz" (Ctrl+S): asks for a file name and writes the design there. A failed write is
// reported in a box and leaves the status bar empty, naming no file as saved. True when written.
bool SaveProject(TForm1& form);

// "Zapisz ustawienia jako domyślne": writes the design to the default settings file.
void SaveDefaultSettings();

// "Przywróć ustawiania fabryczne ": after a question, reads the factory settings and, only when
// they were read, refreshes the inputs, clears the results and makes them the default settings.
void RestoreFactorySettings(TForm1& form);

// The first showing of the main window: reads the default settings file, if there is one, and
// refreshes the inputs; a missing or unreadable file is reported.
void ReadDefaultSettings(TForm1& form);

}  // namespace files
