#pragma once

#include "lexorin/popview/DailyCheckStatusBox.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/popview/ProcessBox.h"
#include "lexorin/popview/ProgressBox.h"
#include "lexorin/popview/SettingBox.h"
#include "lexorin/popview/WeeklyCheckStatusBox.h"

/// The pop-ups that live as long as the game, equipped from the clips of the log-in phase.
struct SharedPopUps {
    explicit SharedPopUps(const ClipLibrary &clips) : progress(clips), daily(clips), weekly(clips) {}

    void hideAll()
    {
        progress.hide();
        process.hide();
        dialog.hide();
        setting.hide();
        daily.hide();
        weekly.hide();
    }

    ProgressBox progress;
    ProcessBox process;
    DialogBox dialog;
    SettingBox setting;
    DailyCheckStatusBox daily;
    WeeklyCheckStatusBox weekly;
};
