#pragma once

#include "lexorin/util/PermissionAlert.h"
#include "platform/device/Permissions.h"

/// Makes sure that the app may use the device's storage: on Android it explains the request, has the system ask and,
/// if that is refused, offers the app's settings page. The game keeps to its private folder and has no need to run it.
class CheckPermissionByAne : public QObject, public Service<CheckPermissionByAne> {
public:
    /// The error code is empty when nothing had to be asked. Otherwise it is the last one set, by any run.
    using Callback = std::function<void(bool passed, const QString &errorCode)>;

    /// The states of a permission, in the numbers that the system's extension reports.
    static constexpr int RESULT_GRANTED = static_cast<int>(Permissions::State::Granted);
    static constexpr int RESULT_DENIED = static_cast<int>(Permissions::State::Denied);
    static constexpr int RESULT_UNKNOW = static_cast<int>(Permissions::State::Unknown);
    /// The error code of a run that the pupil ended at the offer of the settings page.
    static constexpr char CANCEL_PROCESS[] = "cancelProcess";

    CheckPermissionByAne();

    /// Called while a run is waiting for an answer, it takes that run over.
    void run(Callback callBackFunc = {}, bool isModal = false);
    /// Whether the permissions that the app needs are there now.
    bool checkIsPass() const;
    /// The result of the last run that had to ask.
    bool isCheckPass() const { return _isCheckPass; }

private:
    void explain();
    void request();
    void offerSettings();
    void finish(bool passed);

    Permissions &_permissions;
    Callback _callback;
    QString _errorCode;
    bool _isCheckPass = false;
    bool _isModal = false;
    bool _isRunning = false;
    std::optional<PermissionAlert> _alert;
};
