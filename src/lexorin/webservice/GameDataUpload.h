#pragma once

#include "lexorin/webservice/ServerSession.h"

/// Sends the current pupil's level records to the school after a quiz. What the school has not accepted stays in the
/// store for the next upload or log-in.
class GameDataUpload : public Service<GameDataUpload> {
public:
    /// The root's forced logout, which the button of a notice that turns the pupil away calls.
    void setCallLogoutFunc(std::function<void()> callLogoutFunc) { _callLogoutFunc = std::move(callLogoutFunc); }

    /// `callBack` replaces any earlier one. It is called when nothing is left to send, which may be at once, and
    /// never after a failure. Either way the busy pop-up comes down.
    void upload(std::function<void()> callBack = {});
    /// Drops the upload under way, the token and the password. To be called at every logout.
    void logOut();

private:
    void finish();
    void clear();

    ServerSession _session;
    bool _isUploading = false;
    std::function<void()> _callBack;
    std::function<void()> _callLogoutFunc;
};
