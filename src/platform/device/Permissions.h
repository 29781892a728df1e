#pragma once

#include <functional>

/// The operating system's say over what the app may use.
class Permissions {
public:
    enum class System { Ios, Android, Other };
    enum class Kind { Camera, Photos, Microphone, Storage };
    enum class State { Granted = 1, Denied = 2, Unknown = 3 };

    virtual ~Permissions() = default;

    virtual System system() const = 0;
    virtual State state(Kind kind) const = 0;
    /// Has the system ask the user; once `answered` is called, `state` tells the outcome.
    virtual void request(Kind kind, std::function<void()> answered) = 0;
    /// Opens the app's page of the system settings.
    virtual void openSettings() = 0;
};
