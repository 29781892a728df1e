#pragma once

#include "lexorin/webservice/ServerSession.h"

struct WaitUpload;
struct WeekTable;

/// Keeps a pupil's week table in step with the school. Jobs run one at a time under the busy pop-up, each through
/// up to four steps: fetch the table, check in for today, post the week's levels, claim the week's reward.
class WeeklyTableUpdate : public QObject, public Service<WeeklyTableUpdate> {
    Q_OBJECT
public:
    /// A half update starts at the week's levels.
    enum class JobType { Login, FullUpdate, HalfUpdate };

    /// The root's forced logout, which the button of a notice that turns a playing pupil away calls.
    void setCallLogoutFunc(std::function<void()> callLogoutFunc) { _callLogoutFunc = std::move(callLogoutFunc); }

    /// Queues a full or a half update for the store's current account. It ends with the status pop-up that is due,
    /// or with `networkFailure` or another notice; the busy pop-up comes down in any case.
    void run(JobType type, const Notice &networkFailure = Notice::updateBroken());
    /// Queues the job of a log-in. Success calls `callBack` with the busy pop-up still up; a failure shows a notice.
    void runLogin(const Credentials &credentials, std::function<void()> callBack);
    /// Drops all jobs, the token, the password and the weekly pop-up's statuses. To be called at every logout.
    void logOut();

    /// Shows the current account's daily status pop-up if it is due, else the weekly one if that is.
    static void showDueStatus();

signals:
    /// A full or half update has succeeded: an open task board should show the new figures.
    void weekTableUpdated();

private:
    struct WeeklyJob {
        JobType type;
        Notice networkFailure;
        std::function<void()> callBack;
    };

    void queue(const Credentials &credentials, WeeklyJob job);
    void check();
    ServerSession::Policy policy();

    void callWeekTableGet();
    void callDailyLoginUpdate();
    void callEvaluationSuccessHistoryUpdate();
    void callFinishWeeklyUpdate();
    /// What an accepted answer whose `resp_data` is there but no object means.
    enum class OddData { IsBroken, IsNoData };
    /// `accepted` gets the answer's `resp_data`, if it has any.
    void send(RestCommand command, const QJsonValue &payload,
              const std::function<void(const std::optional<QJsonObject> &)> &accepted,
              OddData oddData = OddData::IsBroken);

    void checkNext();
    void updateWeeklyStatus();
    void onStopped(ServerSession::Stop stop);

    WeekTable &table() const;
    WaitUpload &pending() const;

    ServerSession _session;
    Credentials _credentials;
    std::optional<WeeklyJob> _workObj;
    std::deque<WeeklyJob> _waitList;
    /// The table bears a new week's date over the figures of an earlier one, because the fetch failed. This need not
    /// be stored: no pupil gets past the log-in without a fetch that succeeds.
    bool _figuresAreStale = false;
    std::function<void()> _callLogoutFunc;
};
