// The program update's parts that stand without a window: the version file, the version
// comparison, which server may deliver a program, and the running program's file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>

namespace platform {
class StopRequest;
}

namespace online {

// The program's file (its folder is the program's folder); tests point it at a copy.
extern std::function<QString()> RunningProgramPath;
// Asks the application to end once the command has returned; tests record it instead.
extern std::function<void()> QuitProgram;

// The value of key in section of an INI text, as the system's profile reader finds it: section
// and key names in any case, blanks around names and values dropped, one pair of quotes around
// the value removed, the first match counts; "" when there is none.
std::string IniValue(const QByteArray& text, const std::string& section, const std::string& key);

// Whether the server's version is newer than the running one: the majors compared first, the
// minors only when the majors are equal. Throws NumberConversionError for a text compared that is
// no whole number.
bool IsNewerVersion(const std::string& major, const std::string& minor, int runningMajor,
                    int runningMinor);

// Why a program may not be fetched from this base address, or "" when it may: a program that
// travelled over plain http could have been swapped by anyone on the way, and would then run
// with the user's rights. Loopback is this machine and is let through.
QString ProgramAddressRefusal(const QString& base);

// Why the bytes are no program this machine can run, in Polish, or "" when they are one: an ELF
// executable of this machine's kind (word size, byte order, processor and system as the running
// program's own file says), whole (every header table, segment and section the file names lies
// within it), and, when it needs a program loader, one this machine has. A text, an error page,
// a file cut off on the way or a program built for another computer is refused before it can
// replace the one that runs.
QString ProgramFileRefusal(const QByteArray& bytes);

// The longest a downloaded program may take to answer the version check (milliseconds).
extern int ProgramCheckTimeoutMs;

// The largest program the update takes (bytes), ten times the size of ours; a larger one is
// refused as it arrives. Tests make it smaller.
extern qint64 MaxProgramBytes;

// The longest the running program waits for the new one to say that it runs (milliseconds);
// after that the new one is stopped and the old one put back.
extern int ProgramStartTimeoutMs;

// Why the program file at path is not this program in the version announced (the version file's
// "wersja" and "minor"; a minor that is empty is not compared), in Polish, or "" when it is: it is
// started with the version check argument from its own folder, without a display, input or the
// user's answer, and must end within ProgramCheckTimeoutMs with exit code 0 and the answer of
// platform::VersionCheckAnswer naming that version. A program that does not end in time, or that
// the user stops (stop, when given: the windows take input meanwhile), is stopped with everything
// it started; it ends with this program in any case.
QString ProgramCheckRefusal(const QString& path, const std::string& major, const std::string& minor,
                            platform::StopRequest* stop = nullptr);

}  // namespace online
