#pragma once

#include "lexorin/file/QueueDownload.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/SharedPopUps.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/resource/SoundResManager.h"
#include "lexorin/webservice/GameDataUpload.h"
#include "lexorin/webservice/LoginSequence.h"
#include "lexorin/webservice/WeeklyTableUpdate.h"
#include "platform/clock/Random.h"
#include "support/FakeDevice.h"
#include "support/FakeSchool.h"
#include "support/FakeSpeaker.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TestBook.h"
#include "support/TestStore.h"

// What `SyncTest::popUps` gives for each notice.
namespace Shown {
inline const QString NOTHING;
inline const QString NET_FAILURE = "提示:網路連線不佳/請確認網路暢通再重試一次";
inline const QString UPDATE_BROKEN = "提示：紀錄更新中斷/網路不順蝪，紀錄暫未上傳更新";
inline const QString CHECK_IN_BROKEN = "提示：每日簽到失敗/網路不順蝪，稍候會再次進行簽到";
inline const QString LOG_IN_AGAIN = "提示:帳號資料同步有誤/請重新登入";
inline const QString WRONG_PASSWORD = "提示:帳號不存在或密碼錯誤/請確認後再輸入";
inline const QString LOG_IN_FAILED = "提示:登入失敗/請確定帳密是否正確";
inline const QString DISABLED = "提示:帳號已停用/請洽分校主任或老師";
inline const QString VERSION_OLD = "版本過舊/請更新後再重啟本程式";
inline const QString PACK_FAILED = "注意/網路連線失敗，\n請確認後再登入";
} // namespace Shown

/// The three owners of a REST client with the real store, pop-ups and installer, and a school that has one book,
/// which is installed. The fixture plays the parts of the root and of the quiz.
class SyncTest : public testing::Test {
protected:
    using JobType = WeeklyTableUpdate::JobType;

    SyncTest();

    Credentials enrol(const QString &account);
    /// Makes the book current on the device, without a download.
    void install(const SchoolBook &book);

    /// Runs the sequence until it hands over, stops or asks; true for the hand-over.
    bool logIn(const Credentials &pupil);
    /// Logs in, closes the status pop-ups and forgets the requests so far.
    void enterGame(const Credentials &pupil);
    void logOut();
    /// Leaves in the store what a faultless play of 1500 points leaves. Three meet the week's tasks.
    void play(const Credentials &pupil, int level);
    /// The upload after a level, and the weekly job after that.
    void syncAfterLevel(JobType job = JobType::HalfUpdate);
    /// Lets time pass until neither the busy nor the progress pop-up is up.
    void settle();

    /// Those that are up, such as "busy", "daily" or a dialog's "title/text".
    QString popUps() const;
    void closePopUps();
    WeekTable &weekTable(const Credentials &pupil) { return *store->weekTable(pupil.account); }

    ManualClock clock;
    Random random{1};
    FakeDevice device;
    TestStore store;
    FakeNetwork network;
    FakeSchool school{network};
    FakeSpeaker speaker;
    LangSet lang;
    AppConfig config;
    Stage stage{{540, 960}};
    SoundResManager sounds;
    AssetHolder assets{4};
    std::optional<SharedPopUps> boxes;
    QueueDownload downloads;
    DownloadZipManager installer;
    GameDataUpload upload;
    WeeklyTableUpdate weekly;
    std::optional<LoginSequence> login;

    const Credentials amy = enrol("amy001");
    const Credentials ben = enrol("ben002");
    bool menuAssetsLoaded = true;
    std::optional<RemoteData> handedOver;
    int forcedLogouts = 0;
};
