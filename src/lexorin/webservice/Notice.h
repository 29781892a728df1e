#pragma once

#include <QString>

#include <functional>

/// The title and the text of a one-button dialog.
struct Notice {
    QString title;
    QString text;

    /// The network let a log-in down.
    static Notice netFailure();
    /// The network let down the sync after a level.
    static Notice updateBroken();
    /// The network let down the check-in of a day that began with the game open.
    static Notice checkInBroken();
    /// The server will not give a pupil who is playing a token that it accepts.
    static Notice logInAgain();

    void show(std::function<void()> buttonAction = {}) const;
};
