/*
 * Turns each answer of the REST client into one of three outcomes: the owner's accepted callback,
 * a re-authentication or a stop. begin must come before send, since it sets the credentials and
 * the policy that the later steps read. The answer to a request and the answer to its
 * re-authentication both pass through onAnswer, and _auth records how far that re-authentication
 * has got.
 */
#include "lexorin/webservice/ServerSession.h"

#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/ProcessBox.h"
#include "lexorin/webservice/Wire.h"

namespace {

ClientIdentity identityOf(const AppConfig &config)
{
    return {config.restfulIP(), config.signingKey(), config.os(), config.version(), config.deviceID()};
}

/// The notice of a code that turns the pupil away.
std::optional<Notice> refusalOf(ResultCode code)
{
    const LangSet &lang = LangSet::instance();
    switch (code) {
    case ResultCode::Failed: return Notice{lang.Error_LoginFailed_1_2(), lang.Error_LoginFailed_2_2()};
    case ResultCode::Error: return Notice{lang.Error_LoginFailure_1_2(), lang.Error_LoginFailure_2_2()};
    case ResultCode::Disable: return Notice{lang.Error_AccountDisable_1_2(), lang.Error_AccountDisable_2_2()};
    default: return std::nullopt;
    }
}

} // namespace

ServerSession::ServerSession() : _restfulManager(identityOf(AppConfig::instance())) {}

void ServerSession::begin(const Credentials &credentials, Policy policy)
{
    _restfulManager.clear();
    // The same account keeps its token from one piece of work to the next. The test needs the old
    // account, so it comes before the assignment below.
    if (credentials.account != _credentials.account) _restfulManager.dropToken();
    _credentials = credentials;
    _policy = std::move(policy);
}

void ServerSession::logOut()
{
    // The empty account differs from the pupil's, so begin drops the token. The empty policy
    // replaces the old one without calling its stopped.
    begin({}, {});
}

void ServerSession::send(const QString &busyText, RestCommand command, const QByteArray &data, const Accepted &accepted,
                         const std::function<void()> &heard)
{
    ProcessBox::instance().show(busyText);
    _auth = AuthState::NotNeeded;
    _restfulManager.addQueue({command, _credentials, data, [=, this](RestStatus status, const ServerAnswer &answer) {
                                  // Comes again if the request is sent again after a
                                  // re-authentication, since the same callback hears that answer
                                  // too.
                                  if (heard) heard();
                                  onAnswer(command, status, answer, accepted);
                              }});
}

void ServerSession::onAnswer(RestCommand command, RestStatus status, const ServerAnswer &answer,
                             const Accepted &accepted)
{
    if (status == RestStatus::NoToken) return checkAuth();
    if (status != RestStatus::Complete) return stopOnNetworkFailure();
    if (answer.code == ResultCode::Ok || (answer.code == ResultCode::NoData && mayFindNoData(command)))
        return accepted(answer);
    stopOnCode(answer);
}

// A second refusal finds Running when the sign-in itself was refused, or Done when the new token
// was. Both end in authFailure with _auth at Running, so the owner sees duringAuth set.
void ServerSession::checkAuth()
{
    // Once for each request: a server that refuses the token it has just issued would keep us going for ever.
    if (std::exchange(_auth, AuthState::Running) != AuthState::NotNeeded)
        return stop([this] { _policy.authFailure.show(_policy.callLogout); });

    ProcessBox::instance().show(_policy.authText);
    const auto onAuthAnswer = [this](RestStatus status, const ServerAnswer &answer) {
        // On success the client itself sends the refused request again.
        onAnswer(RestCommand::Auth, status, answer, [this](const ServerAnswer &) { _auth = AuthState::Done; });
    };
    _restfulManager.addQueue({RestCommand::Auth, _credentials, {}, onAuthAnswer}, true);
}

void ServerSession::stopOnCode(const ServerAnswer &answer)
{
    if (const auto refusal = refusalOf(answer.code)) return stop([&] { refusal->show(_policy.callLogout); });
    if (answer.code == ResultCode::VerOld) {
        if (_auth == AuthState::Running) return stop({});
        return stop([&] {
            _versionOld.callVersionOld(Wire::within(answer.fields["app_link"].toString(), Wire::Longest::URL));
        });
    }
    // Left here are codes such as Unknown, or NoData for a command that must find data.
    if (_policy.unknownCodeIsNetworkFailure) return stopOnNetworkFailure();
    stop({});
}

void ServerSession::stopOnNetworkFailure()
{
    stop([this] { _policy.networkFailure.show(); }, true);
}

void ServerSession::stop(const std::function<void()> &tellPupil, bool networkFailed)
{
    _restfulManager.clear();
    ProcessBox::instance().hide();
    if (tellPupil) tellPupil();
    // Copied first, because stopped may call begin, which replaces _policy and would destroy the
    // function while it runs.
    if (const auto stopped = _policy.stopped) stopped({networkFailed, _auth == AuthState::Running});
}
