/*
 * Runs the whole log-in against a simulated school on a hand-driven clock, from the sign-in over
 * uploads, reads and packs to the hand-over. A test first shapes the school's answers or plants
 * network faults, then calls logIn(), which moves the clock until no busy or progress box is up.
 * It then judges by the hand-over, the open pop-ups and the log of requests. Pop-ups, log and
 * faults live on in the fixture, so tests with several rounds close, clear or heal them where a
 * round must start afresh.
 */
#include "Json.h"
#include "SyncTest.h"
#include "lexorin/webservice/Wire.h"
#include "support/ZipBytes.h"

using namespace testing;
using namespace Shown;

namespace {

/// Every copy of `value` in which one part, at any depth, is replaced by `junk`.
QList<QJsonValue> spoilt(const QJsonValue &value, const QJsonValue &junk)
{
    // The first copy is the junk itself in place of the whole value. With junk 0, {'a':{'b':1}}
    // gives 0, then {'a':0}, then {'a':{'b':0}}.
    QList<QJsonValue> copies{junk};
    const auto spoilMember = [&](auto container, const auto &key) {
        for (const QJsonValue &member : spoilt(value[key], junk)) {
            container[key] = member;
            copies += container;
        }
    };
    for (const QString &key : value.toObject().keys())
        spoilMember(value.toObject(), key);
    // Only the first element is varied, so the length of a list adds no copies.
    if (!value.toArray().isEmpty()) spoilMember(value.toArray(), 0);
    return copies;
}

class LoginSequenceTest : public SyncTest {
protected:
    /// Changes the school's answers to `command`.
    void rewrite(const QString &command, const std::function<void(QJsonObject &)> &change)
    {
        // The lambda outlives this call, so command and change are captured by value. The school
        // forms its reply before the change, so it has dealt with the request even where the pupil
        // gets a spoilt answer.
        network.setResponder([=, this](const SentRequest &request) {
            const Reply reply = school.reply(request);
            if (request.command != command) return reply;
            QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
            change(answer);
            return Reply::json(answer);
        });
    }

    void rewriteBooks(const std::function<void(QJsonObject &)> &change)
    {
        // toArray() and toObject() hand out copies, so the changed books have to be gathered and
        // written back into the answer.
        rewrite("Login", [=](QJsonObject &answer) {
            QJsonArray books;
            for (const QJsonValue value : answer["result"].toArray()) {
                QJsonObject book = value.toObject();
                change(book);
                books += book;
            }
            answer["result"] = books;
        });
    }

    void agreeToDownload()
    {
        ASSERT_THAT(popUps().toStdString(), StartsWith("提示/需額外下載"));
        boxes->dialog.accept();
        settle();
    }

    QStringList downloads() const
    {
        QStringList files;
        for (const SentRequest &request : network.requests(SentRequest::DOWNLOAD))
            files += request.url.fileName();
        return files;
    }

    const SchoolBook secondBook = TestBook({.id = 2});
};

TEST_F(LoginSequenceTest, SendsWhatIsPendingThenReadsAndHandsOver)
{
    // This level exists only at the school, so it can reach the hand-over below only by being read
    // back.
    school.editRecord(amy.account).passedLevels[7] = 4;
    play(amy, 1);
    store->ensureWaitUpload(amy.account).usageTime["2025-03-11"] = 3;
    QStringList steps;
    // The hook serves as a probe: it returns no fault, but notes which stage the busy box shows as
    // each request leaves. The last five characters are the stage, such as (2/4).
    network.setFaultHook([&](const SentRequest &request) {
        steps += request.command + ' ' + boxes->process.text().right(5);
        return std::nullopt;
    });

    ASSERT_TRUE(logIn({' ' + amy.account, amy.pwd + '\t'}));

    EXPECT_THAT(steps, ElementsAre("Login (1/4)", "UsageTime (2/4)", "LevelOverview-POST (2/4)",
                                   "LevelDetail-POST (2/4)", "UsageHistory (2/4)", "LevelOverview-GET (3/4)",
                                   "LevelDetail-GET (3/4)", "WeekTable-GET (4/4)", "Auth (4/4)", "WeekTable-GET (4/4)",
                                   "DailyLogin-POST (4/4)", "UpdateWeekTask-POST (4/4)"));
    // Twelve requests take a second each, with 200 ms left over for the rest, which makes 12.2 s.
    EXPECT_EQ(clock.elapsed(), steps.size() * 1s + 200ms);
    EXPECT_EQ(*handedOver, (RemoteData{{1}, {}, {{{1, 1}, {7, 4}}}, {{{1, 1, 1500, 1}}}}));
    EXPECT_EQ(store->preference().password, amy.pwd);
    EXPECT_EQ(popUps(), NOTHING);
    EXPECT_TRUE(QFile::exists(config.dataDir() + "/.nomedia"));

    store.open();
    EXPECT_EQ(store->waitUpload()[amy.account], WaitUpload());
    EXPECT_EQ(weekTable(amy).school_name + weekTable(amy).stu_cht_name + weekTable(amy).stu_eng_name,
              "陽光分校林小美Amy");
}

TEST_F(LoginSequenceTest, EveryAnswerToTheLogInWarmsUpTheDialogUnderTheBusyPopUp)
{
    const std::pair<const char *, std::optional<Fault>> answers[] = {
        {"OK", std::nullopt},
        {"FAILED", Fault::code("FAILED")},
        {"unknown code", Fault::code("BUSY")},
        {"expired token", Fault::code("TOKEN EXPIRE")},
        {"silence", Fault::silence()},
        {"refused connection", Fault::refusal()},
    };
    for (const auto &[name, fault] : answers) {
        SCOPED_TRACE(name);
        std::optional<QString> firstShown;
        const auto connection = QObject::connect(&boxes->dialog, &DialogBox::changed, [&] {
            if (!firstShown) firstShown = boxes->dialog.title() + (boxes->process.isUp() ? " under busy" : "");
        });
        if (fault) network.fail("Login", *fault, FakeNetwork::ALWAYS);

        logIn(amy);
        EXPECT_EQ(firstShown, lang.Ask_Logout_1_2() + " under busy");
        // The slot refers to firstShown, which ends with this round, so it is disconnected before
        // the pop-ups change again.
        QObject::disconnect(connection);
        closePopUps();
        network.heal();
    }
}

TEST_F(LoginSequenceTest, NewPupilUploadsNothingAndAWrongPasswordLeavesNoRecord)
{
    EXPECT_FALSE(logIn({amy.account, "mistyped"}));
    EXPECT_EQ(popUps(), WRONG_PASSWORD);
    EXPECT_TRUE(store->preference().accounts.empty() && store->waitUpload().empty());
    closePopUps();

    network.clearLog();
    ASSERT_TRUE(logIn(amy));
    EXPECT_THAT(network.commands().first(3), ElementsAre("Login", "LevelOverview-GET", "LevelDetail-GET"));
    EXPECT_EQ(*handedOver, (RemoteData{{1}, {}, std::nullopt, std::nullopt}));
}

TEST_F(LoginSequenceTest, ExpiredTokenIsRenewedAndTheUploadGoesOn)
{
    play(amy, 1);
    network.fail("LevelDetail-POST", Fault::code("TOKEN EXPIRE"));
    QStringList authTexts;
    network.setFaultHook([&](const SentRequest &request) {
        if (request.command == "Auth") authTexts += boxes->process.text();
        return std::nullopt;
    });

    ASSERT_TRUE(logIn(amy));
    // Skips Login and LevelOverview-POST. The refused upload is sent again after the renewal, and
    // the next one follows.
    EXPECT_THAT(network.commands().mid(2, 4),
                ElementsAre("LevelDetail-POST", "Auth", "LevelDetail-POST", "UsageHistory"));
    EXPECT_EQ(authTexts.first(), "帳號資料確認中，請稍候");
}

TEST_F(LoginSequenceTest, WaitsUnderTheBusyPopUpForTheMenuAssets)
{
    menuAssetsLoaded = false;
    Timer loading;
    loading.start(60s, [&] { menuAssetsLoaded = true; });

    EXPECT_TRUE(logIn(amy));
    EXPECT_THAT(clock.elapsed(), AllOf(Ge(60s), Le(60200ms)));
}

TEST_F(LoginSequenceTest, AnswersThatCannotBeUsedStopIt)
{
    struct Case {
        QString command;
        QString answer;
        QString notice = NET_FAILURE;
    };
    const Case cases[] = {
        {"Login", "{'info':null}"},
        {"Login", "{'result':null}"},
        {"Login", "{'result':{'level_indx':1}}"},
        {"Login", "{'result':[{'level_indx':'../1'}]}"},
        {"Login", "{'result':[{'level_indx':1e30}]}"},
        {"Login", "{'result':[]}", "提示/請洽分校主任或老師"},
        {"Login", "{'resp_code':'NO DATA'}", NOTHING},
        {"UsageHistory", "{'resp_code':'NO DATA'}", NOTHING},
        {"LevelOverview-GET", "{'resp_data':'[{'}"},
        {"LevelOverview-GET", "{'resp_data':7}"},
        {"LevelDetail-GET", "{'resp_data':'{}'}"},
        {"LevelDetail-GET", "{'resp_data':'[1]'}"},
        {"WeekTable-GET", "{'resp_data':'text'}"},
    };
    for (const auto &[command, answer, notice] : cases) {
        SCOPED_TRACE(command + answer);
        // An upload is sent only when something is pending, so without this play the UsageHistory
        // case would never meet its answer.
        play(amy, 1);
        // Only the named top-level keys are replaced; the rest of the school's answer stays as it
        // was, so the case rests on that one value.
        rewrite(command, [changes = json(answer).toObject()](QJsonObject &original) {
            for (const QString &key : changes.keys())
                original[key] = changes[key];
        });
        EXPECT_FALSE(logIn(amy));
        EXPECT_EQ(popUps(), notice);
        closePopUps();
    }
}

TEST_F(LoginSequenceTest, AnswerOfAnyShapeLeavesNothingStuckOrLost)
{
    int pupils = 0;
    for (const QString command : {"Login", "Auth", "LevelDetail-GET", "WeekTable-GET", "DailyLogin-POST",
                                  "UpdateWeekTask-POST", "FinishWeekly-POST"}) {
        for (const QJsonValue junk : json("[null, true, -1e300, '', 'x', [[]], {'a':{}}]").toArray()) {
            QList<QJsonValue> variants;
            // The number of variants is known only once the school has answered, so the first
            // round runs before there is a list to measure. Later rounds take one variant each.
            for (qsizetype part = 0; part == 0 || part < variants.size(); ++part) {
                rewrite(command, [&](QJsonObject &answer) {
                    variants = spoilt(answer, junk);
                    answer = variants.at(part).toObject();
                });
                // A new pupil for each variant keeps what an earlier round left behind out of the
                // count below.
                const Credentials pupil = enrol("pupil" + QString::number(++pupils));
                for (int level = 1; level <= 3; ++level)
                    play(pupil, level);

                if (logIn(pupil)) WeeklyTableUpdate::showDueStatus();
                // Closing one pop-up can bring up the next. HasFailure() ends the loop when
                // settle() has failed, as the box it is stuck under would keep the text from ever
                // becoming empty.
                for (; !popUps().isEmpty() && !HasFailure(); settle())
                    closePopUps();

                ASSERT_THAT(variants, Not(IsEmpty())) << command << " was never sent";
                // Each of the three plays must be either in the school's history or still waiting
                // here. A sum of 2 would mean a lost play, 4 one kept twice.
                ASSERT_EQ(school.history(pupil.account).size() +
                              store->waitUpload()[pupil.account].tempUsageHistory.size(),
                          3)
                    << PrintToString(variants.at(part));
            }
        }
    }
}

TEST_F(LoginSequenceTest, EmptyOrNullDataIsNoData)
{
    for (const QString code : {"OK", "NO DATA"}) {
        for (const QJsonValue data : json("[null, '']").toArray()) {
            SCOPED_TRACE(code.toStdString() + PrintToString(data));
            for (const QString command : {"LevelOverview-GET", "LevelDetail-GET", "WeekTable-GET"})
                network.fail(command, Fault::code(code, {{"resp_data", data}}));

            ASSERT_TRUE(logIn(amy));
            EXPECT_EQ(handedOver->LevelOverview, std::nullopt);
            EXPECT_EQ(handedOver->LevelDetail, std::nullopt);
        }
    }
}

TEST_F(LoginSequenceTest, IdsTagsAndFiguresMayBeTextsOrNumbers)
{
    // The stored tag is the text form of the number sent below. Were the two not taken as equal,
    // the table pack would be fetched and listed for reloading.
    store->bookData()[1].jsoncrc32 = "4023233417";
    rewriteBooks([](QJsonObject &book) {
        book["level_indx"] = "1";
        book["json_crc32"] = 4023233417.0;
    });
    // The second row has no indexes and is dropped by itself, without spoiling the list. The rows
    // are read although the code says NO DATA.
    const QString rows = R"([{"level_indx":"1","game_indx":"2","score":"900","rate":"0.5"},{"score":1}])";
    network.fail("LevelDetail-GET", Fault::code("NO DATA", {{"resp_data", rows}}));

    ASSERT_TRUE(logIn(amy));
    EXPECT_EQ(*handedOver, (RemoteData{{1}, {}, std::nullopt, {{{1, 2, 900, 0.5}}}}));
}

TEST_F(LoginSequenceTest, TextLongerThanItsFieldAllowsIsTakenAsAMalformedValue)
{
    store->bookData()[1].jsoncrc32 = "5d41402a";
    const auto outcome = [&](const QJsonValue &token, const QJsonValue &name, const QJsonValue &tag) {
        rewrite("Login", [=](QJsonObject &answer) {
            answer["token"] = token;
            QJsonObject info = answer["info"].toObject();
            info["school_name"] = name;
            answer["info"] = info;
            QJsonObject book = answer["result"][0].toObject();
            book["json_crc32"] = tag;
            answer["result"] = QJsonArray{book};
        });
        network.clearLog();
        logIn(amy);
        // value(0) gives a default request when none was sent, so a log-in that ended early yields
        // an empty header list instead of a crash.
        const SentRequest read = network.requests("LevelOverview-GET").value(0);
        const auto seen = std::tuple{read.headerValues("Authorization"), weekTable(amy).school_name, popUps()};
        closePopUps();
        return seen;
    };
    using namespace Wire;
    const auto overLong =
        outcome(QString(Longest::TOKEN + 1, 't'), QString(Longest::NAME + 1, 'n'), QString(Longest::TAG + 1, 'c'));
    // One character too many must have the same effect as a value of the wrong type: an empty
    // token, an empty name and no tag.
    EXPECT_EQ(overLong, outcome(QJsonObject(), QJsonArray(), QJsonObject()));
    EXPECT_THAT(std::get<0>(overLong), ElementsAre("Bearer "));
    EXPECT_EQ(std::get<1>(overLong), "");
    EXPECT_EQ(std::get<2>(overLong), PACK_FAILED) << "a table pack without a tag";

    const auto longest = outcome(QString(Longest::TOKEN, 't'), QString(Longest::NAME, 'n'), "5d41402a");
    EXPECT_THAT(std::get<0>(longest), ElementsAre("Bearer " + QByteArray(Longest::TOKEN, 't')));
    EXPECT_EQ(std::get<1>(longest), QString(Longest::NAME, 'n'));
    EXPECT_EQ(std::get<2>(longest), NOTHING);
}

TEST_F(LoginSequenceTest, TokenLongerThanAHeaderTakesEndsTheLogInInTheNetworkNotice)
{
    school.setTokenLength(6000);
    ASSERT_TRUE(logIn(amy));
    EXPECT_THAT(network.requests("LevelOverview-GET").value(0).headerValues("Authorization"),
                ElementsAre(SizeIs(7 + 6000)));

    school.setTokenLength(Wire::Longest::TOKEN + 1);
    network.clearLog();
    // The over-long token is dropped, so the first read leads to a renewal. That brings another
    // token of the same length, and the second failure ends the log-in instead of starting an
    // endless round.
    EXPECT_FALSE(logIn(amy));
    EXPECT_EQ(popUps(), NET_FAILURE);
    EXPECT_THAT(network.commands(), ElementsAre("Login", "LevelOverview-GET", "Auth", "LevelOverview-GET"));
}

TEST_F(LoginSequenceTest, AsksAboutTheMediaThenInstallsThemBeforeTheTables)
{
    const SchoolBook thirdBook = TestBook({.id = 3});
    school.addBook(secondBook);
    school.addBook(thirdBook);
    rewriteBooks([](QJsonObject &book) {
        // Numbers and texts both count as sizes: 1.5 + 2 makes the 3.5 MB asked about. The first
        // book has a size of 2 too, but it is installed and so is left out of the sum.
        book["media_size"] = book["level_indx"] == 2 ? QJsonValue(1.5) : QJsonValue("2");
        book["media_url"] = ' ' + book["media_url"].toString() + '\n';
    });

    EXPECT_FALSE(logIn(amy));
    EXPECT_EQ(popUps(), "提示/需額外下載 3.5MB，是否繼續？");
    boxes->dialog.decline();
    clock.advance(1min);
    EXPECT_EQ(popUps(), NOTHING);
    EXPECT_THAT(downloads(), IsEmpty());

    std::vector<double> bar;
    // Declared after bar and so destroyed before it, which ends the connection while bar still
    // exists.
    const QObject watcher;
    QObject::connect(&boxes->progress, &ProgressBox::changed, &watcher,
                     [&] { bar.push_back(boxes->progress.progress()); });
    logIn(amy);
    agreeToDownload();

    ASSERT_TRUE(handedOver);
    EXPECT_THAT(downloads(), ElementsAre("Book2-media.zip", "Book3-media.zip", "Book2-tables.zip", "Book3-tables.zip"));
    EXPECT_THAT(handedOver->openedBookIDList, ElementsAre(1, 2, 3));
    EXPECT_EQ(handedOver->reloadJSON,
              (QList<ReloadJSONItem>{{"2", secondBook.tableTag()}, {"3", thirdBook.tableTag()}}));
    EXPECT_TRUE(QFile::exists(config.parseJSONPath("3", "LevelSet.json")));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    // Shared evenly among four packs, 0.125 is the middle of the first and 0.5 the end of the
    // second, the last of the media.
    EXPECT_THAT(bar, IsSupersetOf({0.0, 0.125, 0.5, 1.0}));
}

TEST_F(LoginSequenceTest, NewTablesAloneAreFetchedWithoutAQuestion)
{
    // Only the table tag is stale; the media marker written by install() still matches.
    store->bookData()[1].jsoncrc32 = "older";

    ASSERT_TRUE(logIn(amy));
    EXPECT_THAT(downloads(), ElementsAre("Book1-tables.zip"));
    EXPECT_EQ(handedOver->reloadJSON.size(), 1);
}

TEST_F(LoginSequenceTest, PackThatFailsStopsItAndEarlierPacksStayInstalled)
{
    school.addBook(secondBook);
    // The first body lacks its last 30 bytes, and a ZIP archive keeps its directory at the end.
    // The second is an archive whose entry points out of the book's folder.
    const Fault faults[] = {
        Fault::body(secondBook.tablePack.chopped(30)),
        Fault::body(zipBytes({{"../../../escaped", "x"}})),
        Fault::htmlPage(200),
        Fault::htmlPage(404),
        Fault::silence(),
        Fault::stalledBody(),
        Fault::cutBody(),
    };
    for (const Fault &fault : faults) {
        SCOPED_TRACE(&fault - faults);
        network.failIf(
            [](const SentRequest &sent) {
                return sent.command == SentRequest::DOWNLOAD && sent.url.fileName() == "Book2-tables.zip";
            },
            fault);
        logIn(amy);
        agreeToDownload();
        EXPECT_FALSE(handedOver);
        EXPECT_EQ(popUps(), PACK_FAILED);
        closePopUps();
        network.heal();
    }
    EXPECT_FALSE(QFile::exists(store.folder() + "/escaped"));

    logIn(amy);
    agreeToDownload();
    EXPECT_TRUE(handedOver);
    // The log is not cleared in this test, so one request over all eight log-ins shows that the
    // media pack of the first round was kept.
    EXPECT_EQ(downloads().count("Book2-media.zip"), 1);
}

TEST_F(LoginSequenceTest, HostileTagOrAddressIsAFailedPack)
{
    // The first names a file that exists, and so would pass for the marker of an installed pack.
    const std::pair<QString, QString> cases[] = {{"../.nomedia", "http://school.test/packs/Book1-media.zip"},
                                                 {"newer", "file:///etc/passwd"}};
    for (const auto &hostile : cases) {
        rewriteBooks([&](QJsonObject &book) {
            book["media_crc32"] = hostile.first;
            book["media_url"] = hostile.second;
        });
        logIn(amy);
        agreeToDownload();
        EXPECT_EQ(popUps(), PACK_FAILED) << hostile.first;
        closePopUps();
    }
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(LoginSequenceTest, LogInThatStoppedHalfWayLeavesNothingForTheNextPupil)
{
    // Three plays are enough to bring on FinishWeekly-POST, whose refusal then stops the log-in.
    for (int level = 1; level <= 3; ++level)
        play(amy, level);
    network.fail("FinishWeekly-POST", Fault::refusal());
    ASSERT_FALSE(logIn(amy));
    closePopUps();
    const QJsonObject amysRecord = school.record(amy.account).toJson();

    ASSERT_TRUE(logIn(ben));
    EXPECT_EQ(school.record(amy.account).toJson(), amysRecord);
    // Coins beyond those of the check-in would mean that the first pupil's unfinished weekly
    // reward went to the next one.
    EXPECT_EQ(school.coins(ben.account), school.weeklyTerms().checkInCoins);
    EXPECT_EQ(boxes->weekly.afterStatus(), "000");
}

} // namespace
