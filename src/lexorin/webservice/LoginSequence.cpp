/*
 * Runs a log-in as a chain in which each step starts the next: sign-in, uploads, overview,
 * details, weekly job, menu assets, books, hand-over. The uploads are through before the progress
 * is read, so the reads come after the school has accepted the pending results. _answer keeps what
 * the sign-in told, and _remoteData gathers what handOver() gives out at the end. A step that does
 * not call the next one ends the run, as happens for an account without books.
 */
#include "lexorin/webservice/LoginSequence.h"

#include "common/utils/StringUtil.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/popview/ProcessBox.h"
#include "lexorin/webservice/RecordUpload.h"
#include "lexorin/webservice/WeeklyTableUpdate.h"

namespace {

constexpr Millis ASSET_CHECK_PERIOD = 200ms;
// Kept at namespace scope because the upload callbacks hold a span of it while they wait for
// answers.
constexpr RestCommand UPLOADS[] = {RestCommand::UsageTime, RestCommand::LevelOverviewPost, RestCommand::LevelDetailPost,
                                   RestCommand::UsageHistory};

} // namespace

LoginSequence::LoginSequence(std::function<bool()> isLoadedMainAsset, HandOver handOver)
    : _isLoadedMainAsset(std::move(isLoadedMainAsset)), _handOver(std::move(handOver))
{}

void LoginSequence::start(const QString &account, const QString &password)
{
    // Takes down what the last run left behind: a weekly job still out can no longer call into
    // this run, the asset poll ends and the progress lists start empty.
    _lifeline.cut();
    _assetCheck.stop();
    _bookUpdate.reset();
    _remoteData = {};
    _credentials = {StringUtil::trim(account), StringUtil::trim(password)};
    AppConfig::instance().checkNoMediaFileExist();

    const LangSet &lang = LangSet::instance();
    _session.begin(_credentials, {.authText = lang.Login_Account_Data_Checking(),
                                  .networkFailure = Notice::netFailure(),
                                  .authFailure = Notice::netFailure(),
                                  .callLogout = {},
                                  .stopped = {}});
    const auto onAccepted = [this](const ServerAnswer &answer) {
        const auto parsed = LoginAnswer::parse(answer.fields);
        if (!parsed) return _session.rejectAnswer();
        _answer = *parsed;
        sendPending();
    };
    // Whatever the school says, the dialog is warmed up before any notice can need it.
    _session.send(lang.Login_Waiting_Conn_1_4(), RestCommand::Login, {}, onAccepted,
                  [] { DialogBox::instance().fake(); });
}

void LoginSequence::sendPending()
{
    uploadRecords(_session, LangSet::instance().Login_Waiting_Conn_2_4(), UPLOADS, [this] {
        // Checked only now, so that the last plays of a pupil whose books were closed still reach the school.
        if (!_answer.result.isEmpty()) return readOverview();
        const LangSet &lang = LangSet::instance();
        ProcessBox::instance().hide();
        DialogBox::instance().showByConfirm(lang.Message_Title_Hint(), lang.Error_AccountDisable_2_2());
    });
}

// Sends one read and goes on to `next`. An answer without data leaves `rows` empty and the log-in
// continues, while data that does not parse is rejected. `rows` is a part of _remoteData, so the
// reference holds as long as the sequence does.
template <class Rows>
void LoginSequence::read(RestCommand command, Rows (*parse)(const QJsonValue &), Rows &rows,
                         void (LoginSequence::*next)())
{
    const auto onAnswer = [this, parse, &rows, next](const ServerAnswer &answer) {
        const auto data = answer.data();
        rows = data ? parse(*data) : std::nullopt;
        if (data && !rows) return _session.rejectAnswer();
        (this->*next)();
    };
    _session.send(LangSet::instance().Login_Waiting_Conn_3_4(), command, {}, onAnswer);
}

void LoginSequence::readOverview()
{
    read(RestCommand::LevelOverviewGet, parseLevelOverview, _remoteData.LevelOverview, &LoginSequence::readDetail);
}

void LoginSequence::readDetail()
{
    read(RestCommand::LevelDetailGet, parseLevelDetail, _remoteData.LevelDetail, &LoginSequence::runWeeklyJob);
}

void LoginSequence::runWeeklyJob()
{
    // The weekly service can outlive this object, so its callback goes through the lifeline and
    // does nothing after a new start() or the end of the sequence.
    WeeklyTableUpdate::instance().runLogin(_credentials, _lifeline.guard([this] { waitForMenuAssets(); }));
}

void LoginSequence::waitForMenuAssets()
{
    ProcessBox::instance().show(LangSet::instance().Login_Waiting_Conn_4_4());
    // Asks every 200 ms. The timer is stopped before the next steps, as a further tick would store
    // the names and start the book update a second time.
    _assetCheck.startRepeating(ASSET_CHECK_PERIOD, [this] {
        if (!_isLoadedMainAsset()) return;
        _assetCheck.stop();
        ProcessBox::instance().hide();
        storeStudentInfo();
        updateBooks();
    });
}

void LoginSequence::storeStudentInfo() const
{
    SOManager &store = SOManager::instance();
    WeekTable &table = *store.weekTable(_credentials.account); // The weekly job has made it.
    table.school_name = _answer.info.school_name;
    table.stu_cht_name = _answer.info.stu_cht_name;
    table.stu_eng_name = _answer.info.stu_eng_name;
    store.update();
}

void LoginSequence::updateBooks()
{
    // start() has emptied _remoteData, so a repeated log-in does not add its ids to those of the
    // last one.
    for (const LoginBookItem &book : std::as_const(_answer.result))
        _remoteData.openedBookIDList.append(book.level_indx);
    _bookUpdate.emplace(_answer.result);
    // Has to be set before the update starts, because the update's callback hands out _remoteData.
    _remoteData.reloadJSON = _bookUpdate->reloadJSON();
    _bookUpdate->start([this] { handOver(); });
}

void LoginSequence::handOver() const
{
    // Copies, because the screen that owns this sequence goes during the call.
    const HandOver handOver = _handOver;
    // The temporaries last until the call returns, whereas references to the members would dangle
    // once the sequence is destroyed.
    handOver(Credentials(_credentials), RemoteData(_remoteData));
}
