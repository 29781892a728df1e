/*
 * Runs the storage permission flow as a chain of callbacks: `explain`, `request`, then
 * `offerSettings` if the permission is still not granted. `finish` ends the chain from any of
 * these steps. The permission's state is read anew after each answer, and the callback waits in
 * `_callback` meanwhile.
 */
#include "lexorin/util/CheckPermissionByAne.h"

#include "lexorin/lang/LangSet.h"
#include "platform/device/Device.h"

#include <QPointer>

CheckPermissionByAne::CheckPermissionByAne() : _permissions(Device::instance().permissions()) {}

void CheckPermissionByAne::run(Callback callBackFunc, bool isModal)
{
    _isModal = isModal;
    if (checkIsPass()) {
        if (callBackFunc) callBackFunc(true, {});
        return;
    }
    _callback = std::move(callBackFunc);
    // A run that is already waiting goes on with the new callback; the new `_isModal` applies from
    // its next alert.
    if (!std::exchange(_isRunning, true)) explain();
}

bool CheckPermissionByAne::checkIsPass() const
{
    // Systems other than Android pass without a look at the permission.
    return _permissions.system() != Permissions::System::Android ||
           _permissions.state(Permissions::Kind::Storage) == Permissions::State::Granted;
}

void CheckPermissionByAne::explain()
{
    const LangSet &lang = LangSet::instance();
    _alert.emplace(lang.Permission_CheckMessage_2_3(), lang.Permission_CheckMessage_1_3(),
                   QStringList{lang.Permission_CheckMessage_3_3()}, _isModal, [this](int) {
                       _alert.reset();
                       // The permission may have been granted while the alert was up, and then the
                       // system need not ask.
                       checkIsPass() ? finish(true) : request();
                   });
}

void CheckPermissionByAne::request()
{
    // The system's question may outlast the flow.
    _permissions.request(Permissions::Kind::Storage, [this, alive = QPointer(this)] {
        if (alive) checkIsPass() ? finish(true) : offerSettings();
    });
}

void CheckPermissionByAne::offerSettings()
{
    const LangSet &lang = LangSet::instance();
    const QString title =
        lang.Permission_Alert_Manual_2_5() + lang.Permission_Message_Store() + lang.Permission_Alert_Manual_3_5();
    const QStringList labels{lang.Permission_Alert_Manual_4_5(), lang.Permission_Alert_Manual_5_5()};
    _alert.emplace(title, lang.Permission_Alert_Manual_1_5(), labels, _isModal, [this](int button) {
        _alert.reset();
        // The flow does not wait for the settings page: it ends as not passed, and a later `run`
        // sees what was changed there.
        if (button == 0) _permissions.openSettings();
        _errorCode = CANCEL_PROCESS;
        finish(false);
    });
}

void CheckPermissionByAne::finish(bool passed)
{
    _isRunning = false;
    _isCheckPass = passed;
    // The callback is taken out and `_isRunning` cleared before the call, so that it can start a
    // new run without losing that run's callback.
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(passed, _errorCode);
}
