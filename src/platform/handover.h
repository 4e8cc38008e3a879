// A program that takes the running one's place (the program update) is started from a file of its
// own beside the program's file and tells the running one, once its main window stands, that it
// runs. Only then does the running one put the new file in place of its own and tell it so; until
// that word the new program ends with the one that waits for it (a kill or a power cut in between
// leaves the old program as the program's file and no new one running). The words travel through
// a socket whose one end the started program inherits; its number and the program's file are in
// the environment.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/backend.h"

namespace platform {

// Starts the program, through the installed backend, and waits for its confirmation.
Handover StartConfirmed(const HandoverRequest& request);

// The real system's way (Backend::StartConfirmed's default).
Handover SystemStartConfirmed(const HandoverRequest& request);

// In the started program, before anything else: takes the socket from the environment, so that no
// program started later inherits it. Nothing happens when the program was not started this way.
void TakeStartConfirmation();

// Whether the program was started to take another's place and has not confirmed yet.
bool AwaitsStartConfirmation();

// Tells the program that started this one that it runs, once, and waits until that one has put
// this one's file in place. False when it did not (it was stopped, or it ended first): this
// program is then no update of the program's file and ends. True when there was nobody to tell,
// or a program that does not put files in place (an older version, which moves its own file
// aside itself) was told.
bool ConfirmStart();

// The program's file: the running program's own, or, for a program put in place by the one that
// started it, the file it was put in as (never the name it was started from).
QString ProgramFilePath();

}  // namespace platform
