#pragma once

#include "lexorin/webservice/Lifeline.h"
#include "platform/clock/Timer.h"

/// The dialog for a version that the server no longer serves. Its button opens the update link and ends the game.
class VersionOldExit {
public:
    /// Without a link the button only closes the dialog.
    void callVersionOld(const QString &appLink);

private:
    void openUpdateURL(const QString &link);

    Timer _exit;
    Lifeline _lifeline;
};
