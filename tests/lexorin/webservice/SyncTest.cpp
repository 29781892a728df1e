/*
 * Sets up a device and a school for tests of log-in and upload, and drives them as a pupil would.
 * The constructor loads the pop-ups, installs one book and routes both forced log-outs to one
 * counter. Plays are only noted as pending; logIn() and syncAfterLevel() start the work and
 * settle() moves the clock until it ends. popUps() then tells what the pupil sees.
 */
#include "SyncTest.h"

#include "common/utils/DateUtil.h"

namespace {

Settings settingsFor(const QString &storageDir)
{
    Settings settings;
    settings.restfulIP = FakeSchool::API_URL;
    settings.signingKey = FakeSchool::SIGNING_KEY;
    settings.storageDir = storageDir;
    return settings;
}

} // namespace

SyncTest::SyncTest() : config(settingsFor(store.folder()))
{
    assets.loadLoginAssets([](double) {}, [this] { boxes.emplace(assets.gafObject()); });
    // boxes is filled by the callback above, and the work due now has to run before anything uses
    // it.
    clock.advance(0ms);

    const SchoolBook book = TestBook();
    school.addBook(book);
    install(book);

    const auto forcedLogout = [this] {
        ++forcedLogouts;
        logOut();
    };
    upload.setCallLogoutFunc(forcedLogout);
    weekly.setCallLogoutFunc(forcedLogout);
}

Credentials SyncTest::enrol(const QString &account)
{
    const Credentials pupil{account, "pw+" + account};
    school.addPupil({pupil.account, pupil.pwd, "林小美", "Amy"});
    return pupil;
}

void SyncTest::install(const SchoolBook &book)
{
    // A book counts as installed by two marks: the stored table tag and an empty file in its
    // folder named after the media tag.
    store->bookData()[book.id].jsoncrc32 = book.tableTag();
    const QDir folder(config.bookDir(QString::number(book.id)));
    ASSERT_TRUE(folder.mkpath(".") && QFile(folder.filePath(book.mediaTag())).open(QFile::WriteOnly));
}

bool SyncTest::logIn(const Credentials &pupil)
{
    handedOver.reset();
    // A stopped log-in is kept and started again by the next call. Handing over destroys it, so
    // the call after that builds a new one.
    if (!login) {
        login.emplace([this] { return menuAssetsLoaded; },
                      [this](const Credentials &credentials, const RemoteData &remoteData) {
                          login.reset();
                          store->preference().account = credentials.account;
                          store->preference().password = credentials.pwd;
                          handedOver = remoteData;
                      });
    }
    login->start(pupil.account, pupil.pwd);
    settle();
    return handedOver.has_value();
}

void SyncTest::enterGame(const Credentials &pupil)
{
    ASSERT_TRUE(logIn(pupil)) << popUps();
    WeeklyTableUpdate::showDueStatus();
    closePopUps();
    network.clearLog();
}

void SyncTest::logOut()
{
    upload.logOut();
    weekly.logOut();
}

void SyncTest::play(const Credentials &pupil, int level)
{
    const QString date = DateUtil::getDateString(clock.now(), DateUtil::DATE_TIME_FORMAT);
    const auto [year, week] = DateUtil::getYearWeek(date);
    WaitUpload &pending = store->ensureWaitUpload(pupil.account);
    pending.tempUsageHistory.append({1, level, date, {"W1x1", "PTW"}, {}, 100, 12.5, 1500, level, true});
    pending.tempEvaluationSuccess.append({"1-" + QString::number(level), date, year, week, "1500", true});
}

void SyncTest::syncAfterLevel(JobType job)
{
    // Shown before the upload starts, so that settle() does not find everything quiet at once.
    boxes->process.show("資料更新中");
    upload.upload([this, job] { weekly.run(job); });
    settle();
}

void SyncTest::settle()
{
    // The dialog and the daily and weekly boxes wait for the pupil, not for the clock, so they do
    // not count as busy.
    const auto isQuiet = [this] { return !boxes->process.isUp() && !boxes->progress.isUp(); };
    ASSERT_TRUE(clock.advanceUntil(isQuiet, 5min)) << "stuck under " << popUps();
}

QString SyncTest::popUps() const
{
    QStringList up;
    if (boxes->process.isUp()) up += "busy";
    if (boxes->progress.isUp()) up += "progress";
    if (const DialogBox &dialog = boxes->dialog; dialog.isUp()) up += dialog.title() + '/' + dialog.text();
    if (boxes->daily.isUp()) up += "daily";
    if (boxes->weekly.isUp()) up += "weekly";
    return up.join(", ");
}

void SyncTest::closePopUps()
{
    if (boxes->dialog.isUp()) boxes->dialog.accept();
    if (boxes->daily.isUp()) boxes->daily.close();
    if (boxes->weekly.isUp()) boxes->weekly.close();
}
