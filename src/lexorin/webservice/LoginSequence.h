#pragma once

#include "lexorin/webservice/BookUpdate.h"
#include "lexorin/webservice/ServerSession.h"

/// From the tap on the log-in button to the hand-over: signs in, sends what is pending, reads the pupil's progress,
/// runs the weekly job, waits for the menu assets and brings the books up to date. A pop-up covers the screen all
/// the while; a run that stops leaves none up but its notice.
class LoginSequence {
public:
    /// Receives the trimmed account and password with the result. May destroy the sequence.
    using HandOver = std::function<void(const Credentials &, const RemoteData &)>;

    LoginSequence(std::function<bool()> isLoadedMainAsset, HandOver handOver);

    /// Runs from the beginning, whatever became of the last run.
    void start(const QString &account, const QString &password);

private:
    void sendPending();
    void readOverview();
    void readDetail();
    template <class Rows>
    void read(RestCommand command, Rows (*parse)(const QJsonValue &), Rows &rows, void (LoginSequence::*next)());
    void runWeeklyJob();
    void waitForMenuAssets();
    void storeStudentInfo() const;
    void updateBooks();
    void handOver() const;

    std::function<bool()> _isLoadedMainAsset;
    HandOver _handOver;
    ServerSession _session;

    Credentials _credentials;
    LoginAnswer _answer;
    RemoteData _remoteData;
    Timer _assetCheck;
    std::optional<BookUpdate> _bookUpdate;
    Lifeline _lifeline;
};
