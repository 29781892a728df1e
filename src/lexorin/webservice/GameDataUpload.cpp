/*
 * Sends the current account's finished plays to the school through a session of its own. upload()
 * opens the session and leaves the queues to uploadRecords(), whose done call ends in finish(); a
 * session that stops goes to clear() instead. _isUploading is up from the start of this until
 * finish(), clear() or logOut() takes it down.
 */
#include "lexorin/webservice/GameDataUpload.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/ProcessBox.h"
#include "lexorin/webservice/RecordUpload.h"

namespace {

constexpr RestCommand UPLOADS[] = {RestCommand::LevelOverviewPost, RestCommand::LevelDetailPost,
                                   RestCommand::UsageHistory};

} // namespace

void GameDataUpload::upload(std::function<void()> callBack)
{
    const Preference &preference = SOManager::instance().preference();
    // Stored ahead of the early return, so a call during a running upload still replaces its
    // callback.
    _callBack = std::move(callBack);
    // The upload under way picks up new reports by itself; starting over would send its rows twice.
    if (_isUploading && preference.account == _session.account()) return;

    _isUploading = true;
    const QString busyText = LangSet::instance().Weekly_Data_Update();
    _session.begin({preference.account, preference.password}, {.authText = busyText,
                                                               .networkFailure = Notice::updateBroken(),
                                                               .authFailure = Notice::logInAgain(),
                                                               .callLogout = _callLogoutFunc,
                                                               .stopped = [this](ServerSession::Stop) { clear(); }});
    uploadRecords(_session, busyText, UPLOADS, [this] { finish(); });
}

void GameDataUpload::logOut()
{
    if (_isUploading) ProcessBox::instance().hide();
    clear();
    _session.logOut();
}

void GameDataUpload::finish()
{
    // clear() empties _callBack, so it is copied out first. With the flag already down, the
    // callback may start another upload.
    const std::function<void()> callBack = _callBack;
    clear();
    ProcessBox::instance().hide();
    if (callBack) callBack();
}

void GameDataUpload::clear()
{
    _isUploading = false;
    _callBack = nullptr;
}
