#pragma once

#include "lexorin/ini/RemoteData.h"

#include <functional>

/// A choice of the pupil that a screen leaves to the root.
struct ScreenAction {
    enum class Active {
        ACTIVE_LOGIN,
        ACTIVE_OPEN,
        ACTIVE_BREAKTHROUGH,
        ACTIVE_SCHEDULE,
        ACTIVE_LIBRARY,
        ACTIVE_WEEKLY,
        ACTIVE_LOGOUT,
        ACTIVE_OPEN_LEVEL,
        ACTIVE_YES,
        ACTIVE_NO,
        ACTIVE_VOCABULARY,
        ACTIVE_DICTIONARY,
        ACTIVE_WRONGWORD,
        ACTIVE_BACK,
        REPORT_BACK,
    };

    Active active;
    /// With `ACTIVE_OPEN_LEVEL` the level's index from 0. With the quiz's `ACTIVE_BACK` its level from 1, or 0 for the
    /// retry quiz.
    int level = 0;
    /// With `REPORT_BACK`: what follows once the upload has nothing left to send.
    std::function<void()> callBack = {};
    /// With `ACTIVE_LOGIN`.
    QString account = {};
    QString password = {};
    RemoteData remoteData = {};
};
