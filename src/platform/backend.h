// What the platform layer asks of the system, in one place, so that a test can stand in for the
// system: every message box, file dialog, shell open, process start, sleep and NUM LOCK query of
// the program goes through the installed backend. Without one the real system answers.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {

enum class Icon { None, Information, Warning, Question, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct BoxRequest {
  QString text;
  QString title;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

enum class FileDialogKind { Open, Save };

struct FileRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  // Either the Qt form "Pliki XML (*.xml);;wszystkie pliki (*)" or the classic form
  // "Pliki XML (*.xml)|*.xml|wszystkie pliki (*.*)|*.*"; both are accepted.
  QString filter;
  // Appended ("." optional) to a chosen name that has no extension of its own.
  QString defaultExtension;
  // Empty: the working folder.
  QString initialFolder;
};

struct ProcessRequest {
  QString program;
  QStringList arguments;
  QString workingFolder;
};

class StopRequest;

// A program started to take this one's place (the program update).
struct HandoverRequest {
  ProcessRequest process;
  // The file the started program becomes once it is put in place: its own path from then on.
  QString programFile;
  int timeoutMs = 0;  // the longest wait for its confirmation
  // Called once it has confirmed, while it waits: what must be answered before this program may
  // end (a question to the user). False: the started program is stopped instead.
  std::function<bool()> ask;
  // Called then, once the started program is known to run still: puts its file in place and does
  // what must be done before this program ends. False: the started program is stopped instead.
  std::function<bool()> takeOver;
  // The user's stop: a program still waited for is stopped.
  StopRequest* stop = nullptr;
};

// How a program started to take this one's place came on: it confirmed that it runs (and was put
// in place), it could not be started, it ended (or crashed) first, it said nothing within the time
// given, or the user or the take-over stopped it (in these two cases it is stopped with everything
// it started); or it confirmed and then ended while the question was asked, and was not put in
// place.
enum class Handover {
  Confirmed,
  NotStarted,
  Ended,
  Crashed,
  NoConfirmation,
  Stopped,
  EndedBeforePlaced
};

class Backend {
 public:
  virtual ~Backend() = default;
  // A modal box; returns the button pressed.
  virtual Answer ShowBox(const BoxRequest& box) = 0;
  // A modal file dialog; the chosen name, or nothing when cancelled.
  virtual std::optional<QString> AskFileName(const FileRequest& request) = 0;
  // Hands an address that already passed the scheme check to the desktop; true when handed over.
  virtual bool OpenUrl(const QUrl& address) = 0;
  // Starts a program detached from this one; true when it started.
  virtual bool StartProcess(const ProcessRequest& request) = 0;
  // Starts a program in a session of its own, bound to end with this one until it is put in place,
  // and waits, the windows taking input meanwhile, until it confirms that it has started
  // (platform::ConfirmStart), ends, is stopped, or timeoutMs pass. Without an override the real
  // system does it, so a double that knows nothing of it still builds.
  virtual Handover StartConfirmed(const HandoverRequest& request);
  virtual void Sleep(int milliseconds) = 0;
  // On, off, or nothing when the state cannot be known (no X server).
  virtual std::optional<bool> NumLock() = 0;
};

// Installs a backend (nullptr: the real system again) and returns the one it replaces.
Backend* SetBackend(Backend* backend);

// The installed backend, or the real system.
Backend& CurrentBackend();

// The real system, for a backend that passes some calls through.
Backend& SystemBackend();

}  // namespace platform
