// A program that takes the running one's place (the program update) tells it, once its main
// window stands, that it runs: the running one keeps its own file until then, and puts it back if
// the new one ends, crashes or says nothing in time. The word travels through a socket whose
// one end the started program inherits; its number is in the environment.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/backend.h"

namespace platform {

// Starts the program, through the installed backend, and waits for its confirmation.
Handover StartConfirmed(const QString& program, const QStringList& arguments,
                        const QString& workingFolder, int timeoutMs);

// The real system's way (Backend::StartConfirmed's default).
Handover SystemStartConfirmed(const ProcessRequest& request, int timeoutMs);

// In the started program, before anything else: takes the socket from the environment, so that no
// program started later inherits it. Nothing happens when the program was not started this way.
void TakeStartConfirmation();

// Whether the program was started to take another's place and has not confirmed yet.
bool AwaitsStartConfirmation();

// Tells the program that started this one that it runs, once.
void ConfirmStart();

}  // namespace platform
