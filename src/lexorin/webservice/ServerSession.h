#pragma once

#include "lexorin/webservice/Notice.h"
#include "lexorin/webservice/RESTfulService.h"
#include "lexorin/webservice/VersionOldExit.h"

/// One owner's dealings with the school on behalf of one pupil, under the busy pop-up. The owner hears only of
/// accepted requests. A refused token leads to a re-authentication; every other outcome stops the work: the client
/// is cleared, the busy pop-up comes down and the pupil is told.
class ServerSession {
public:
    /// Why the work stopped.
    struct Stop {
        bool networkFailed = false;
        bool duringAuth = false;
    };

    /// What owners do differently.
    struct Policy {
        /// The busy pop-up's line during a re-authentication.
        QString authText;
        Notice networkFailure;
        /// Shown when a token is refused although it was just asked for.
        Notice authFailure;
        /// Otherwise an unknown code stops the work without a word.
        bool unknownCodeIsNetworkFailure = false;
        /// The button of the notices that turn the pupil away. May be empty, as may `stopped`.
        std::function<void()> callLogout;
        /// Called last, and may begin new work.
        std::function<void(Stop)> stopped;
    };

    using Accepted = std::function<void(const ServerAnswer &)>;

    ServerSession();

    /// Starts a piece of work in place of any other. A token that another account obtained is dropped.
    void begin(const Credentials &credentials, Policy policy);
    /// One request at a time. The busy pop-up is still up when `accepted` is called. `heard`, if given, comes first
    /// on every answer to the request, whatever it says, before the session reacts to it.
    void send(const QString &busyText, RestCommand command, const QByteArray &data, const Accepted &accepted,
              const std::function<void()> &heard = {});
    /// Stops the work as a network failure does: an accepted answer has turned out to be unreadable.
    void rejectAnswer() { stopOnNetworkFailure(); }
    /// Drops the work without a word, and forgets the pupil's token and password.
    void logOut();

    const QString &account() const { return _credentials.account; }

private:
    enum class AuthState { NotNeeded, Running, Done };

    void onAnswer(RestCommand command, RestStatus status, const ServerAnswer &answer, const Accepted &accepted);
    void checkAuth();
    void stopOnCode(const ServerAnswer &answer);
    void stopOnNetworkFailure();
    void stop(const std::function<void()> &tellPupil, bool networkFailed = false);

    RESTfulService _restfulManager;
    Credentials _credentials;
    Policy _policy;
    /// Of the request under way.
    AuthState _auth = AuthState::NotNeeded;
    VersionOldExit _versionOld;
};
