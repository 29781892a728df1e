/*
 * Runs queued jobs for one account, with _workObj as the job under way and _waitList as the rest.
 * check starts a job if none is running, and the accepted answer of one step calls the next. A job
 * ends in checkNext on success, in onStopped when the session gives up, or is dropped by logOut;
 * all three empty _workObj, without which no other job can start. The week table and the queued
 * levels live in SOManager and are looked up by account at each use.
 */
#include "lexorin/webservice/WeeklyTableUpdate.h"

#include "common/utils/StringUtil.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/DailyCheckStatusBox.h"
#include "lexorin/popview/ProcessBox.h"
#include "lexorin/popview/WeeklyCheckStatusBox.h"
#include "lexorin/webservice/WeekRules.h"
#include "lexorin/webservice/Wire.h"

void WeeklyTableUpdate::run(JobType type, const Notice &networkFailure)
{
    Q_ASSERT(type != JobType::Login);
    const Preference &preference = SOManager::instance().preference();
    queue({StringUtil::trim(preference.account), StringUtil::trim(preference.password)}, {type, networkFailure, {}});
}

void WeeklyTableUpdate::runLogin(const Credentials &credentials, std::function<void()> callBack)
{
    queue(credentials, {JobType::Login, Notice::netFailure(), std::move(callBack)});
}

void WeeklyTableUpdate::logOut()
{
    if (_workObj) ProcessBox::instance().hide();
    _workObj.reset();
    _waitList.clear();
    _credentials = {};
    _figuresAreStale = false;
    // The session drops its policy without calling stopped, so onStopped does not run on the
    // emptied _workObj.
    _session.logOut();
    WeeklyCheckStatusBox::instance().setStatuses("000", "000");
}

void WeeklyTableUpdate::showDueStatus()
{
    SOManager &store = SOManager::instance();
    WeekTable *table = store.currentWeekTable();
    // Clearing the flag as it is read shows the daily pop-up once; the weekly one then waits for a
    // later call.
    if (table && std::exchange(table->dailyNeedShow, false))
        DailyCheckStatusBox::instance().show();
    else
        WeeklyCheckStatusBox::instance().showIfDue();
    store.update();
}

void WeeklyTableUpdate::queue(const Credentials &credentials, WeeklyJob job)
{
    // A change of account drops the other account's jobs, so a single _credentials serves the
    // whole waiting list.
    if (credentials.account != _credentials.account) logOut();
    if (credentials.account.isEmpty() || credentials.pwd.isEmpty()) {
        if (!_workObj) ProcessBox::instance().hide();
        return;
    }
    _credentials = credentials;
    _waitList.push_back(std::move(job));
    check();
}

void WeeklyTableUpdate::check()
{
    if (_workObj || _waitList.empty()) return;
    _workObj = std::move(_waitList.front());
    _waitList.pop_front();
    // Needs _workObj to be set, since the policy is drawn from the job's type and notice.
    _session.begin(_credentials, policy());
    // On stale figures, last week's tasks would claim this week's reward.
    if (_workObj->type == JobType::HalfUpdate && !_figuresAreStale)
        callEvaluationSuccessHistoryUpdate();
    else
        callWeekTableGet();
}

ServerSession::Policy WeeklyTableUpdate::policy()
{
    const bool inGame = _workObj->type != JobType::Login;
    return {.authText = LangSet::instance().Login_Waiting_Conn_4_4(),
            .networkFailure = _workObj->networkFailure,
            .authFailure = inGame ? Notice::logInAgain() : Notice::netFailure(),
            .unknownCodeIsNetworkFailure = true,
            .callLogout = inGame ? _callLogoutFunc : nullptr,
            .stopped = [this](ServerSession::Stop stop) { onStopped(stop); }};
}

void WeeklyTableUpdate::callWeekTableGet()
{
    const YearWeek earlier = WeekRules::weekOf(table());
    WeekRules::stampDate(table(), Clock::instance().now().date());
    // A table that goes from week 11 to week 12 still holds the figures of week 11. Apart from a
    // logout, the flag falls only when an answer is accepted, so after a failed fetch even a half
    // update fetches first.
    if (WeekRules::weekOf(table()) != earlier) _figuresAreStale = true;

    send(RestCommand::WeekTableGet, WeekRules::fetchPayload(table()), [this](const auto &data) {
        if (data) WeekRules::storeFetched(table(), *data);
        _figuresAreStale = false;
        callDailyLoginUpdate();
    });
}

void WeeklyTableUpdate::callDailyLoginUpdate()
{
    table().dailyNeedShow = false;
    if (!WeekRules::isCheckInDue(table())) return callEvaluationSuccessHistoryUpdate();

    send(RestCommand::DailyLoginPost, WeekRules::checkInPayload(table()), [this](const auto &data) {
        if (data) WeekRules::storeCheckIn(table(), *data);
        callEvaluationSuccessHistoryUpdate();
    });
}

void WeeklyTableUpdate::callEvaluationSuccessHistoryUpdate()
{
    WeekRules::prepareResults(table(), pending());
    const QJsonArray items = WeekRules::resultsPayload(table(), pending());
    // Without levels to post, all tasks may still have been met earlier, with the claim not yet
    // accepted.
    if (items.isEmpty())
        return WeekRules::isRewardDue(table(), WeekRules::taskStatus(table())) ? callFinishWeeklyUpdate() : checkNext();

    send(RestCommand::UpdateWeekTaskPost, items, [this](const auto &data) {
        // The levels stay queued for a later job.
        if (!data) return checkNext();
        const auto [before, after] = WeekRules::storeResults(table(), pending(), *data);
        WeeklyCheckStatusBox::instance().setStatuses(before, after);
        // The status before can be "111" while the one after is not, if the answer brings lower
        // progress.
        if (WeekRules::isRewardDue(table(), before) || WeekRules::isRewardDue(table(), after))
            return callFinishWeeklyUpdate();
        checkNext();
    });
}

void WeeklyTableUpdate::callFinishWeeklyUpdate()
{
    // The school has taken the claim, whatever else it says: were it not marked, the next level would claim it again.
    const auto granted = [this](const auto &data) {
        WeekRules::storeReward(table(), data.value_or(QJsonObject()));
        checkNext();
    };
    // An answer whose data is a text, say, must reach granted too; taken as broken, it would stop
    // the job with the claim unmarked.
    send(RestCommand::FinishWeeklyPost, WeekRules::rewardPayload(table()), granted, OddData::IsNoData);
}

// Every run of steps ends here or in `checkNext`, so these two write the store for all of them.
void WeeklyTableUpdate::send(RestCommand command, const QJsonValue &payload,
                             const std::function<void(const std::optional<QJsonObject> &)> &accepted, OddData oddData)
{
    // Saves what the previous step changed before the request can fail.
    SOManager::instance().update();
    const LangSet &lang = LangSet::instance();
    const QString busyText =
        _workObj->type == JobType::Login ? lang.Login_Waiting_Conn_4_4() : lang.Weekly_Data_Update();
    _session.send(busyText, command, Wire::serialize(payload), [this, accepted, oddData](const ServerAnswer &answer) {
        const auto data = answer.data();
        // An array, for example, is data but no object: by default it stops the job as a network
        // failure does, while absent data goes on as nothing.
        if (data && data->isObject()) return accepted(data->toObject());
        if (data && oddData == OddData::IsBroken) return _session.rejectAnswer();
        accepted(std::nullopt);
    });
}

void WeeklyTableUpdate::checkNext()
{
    SOManager::instance().update();
    // The slot is freed before the callbacks, so that a job queued from one of them can start at
    // once; the check at the end then finds it running and returns.
    const WeeklyJob job = *std::exchange(_workObj, std::nullopt);
    if (job.type != JobType::Login)
        updateWeeklyStatus();
    else if (job.callBack)
        job.callBack();
    check();
}

void WeeklyTableUpdate::updateWeeklyStatus()
{
    ProcessBox::instance().hide();
    showDueStatus();
    emit weekTableUpdated();
}

void WeeklyTableUpdate::onStopped(ServerSession::Stop stop)
{
    // Emptied first, or the check below would take the stopped job for a running one.
    const bool inGame = std::exchange(_workObj, std::nullopt)->type != JobType::Login;
    if (stop.duringAuth) _waitList.clear();
    // After any other stop the waiting jobs stay until the next one is queued.
    if (inGame && stop.networkFailed) check();
}

WeekTable &WeeklyTableUpdate::table() const
{
    std::optional<WeekTable> &table = SOManager::instance().ensureAccount(_credentials.account).weektable;
    return table ? *table : table.emplace();
}

WaitUpload &WeeklyTableUpdate::pending() const
{
    return SOManager::instance().ensureWaitUpload(_credentials.account);
}
