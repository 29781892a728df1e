/*
 * Round-trip tests for the data store: a tree is written with update(), the store is opened again,
 * and what it reads back is compared with the tree that was in memory. The fixture stores
 * filledTree() before a test body runs, so its tests start from rows already on record, with "amy"
 * as the current account. After open(), the store member stands for the newly opened instance, and
 * later calls in the same test go on using that one. The last test does without the fixture and
 * compares two trees directly through collectChanges().
 */
#include "lexorin/ini/store/StoreRows.h"
#include "support/Printers.h"
#include "support/TestStore.h"

using testing::ElementsAre;
using testing::Key;

namespace {

/// Every field is off its default, so one that is not stored shows.
StoreRoot filledTree()
{
    const QStringList answers{"B1-01", "PTW"};
    const LevelReport report{3, 5, "2025-03-12 16:00:00", answers, {"B1-02", "UNS"}, 85, 56.51, 1135, 5, true};
    const EvaluationSuccessItem item{"3-5", "2025-03-12 16:00:00", 2025, 11, "1135", true};
    const WeekTable week{4021, 2025, 11, 2,    1,  2,  3,    4,  5,  0,      true,   "0010000", 7,
                         8,    9.5,  10, true, 11, 12, true, 13, 14, "分校", "小美", "Amy"};

    StoreRoot root;
    root.dbVersion = "0.0.2";
    root.setting = {false, 0, 0, 0.5};
    root.preference.account = "amy";
    // Row keys join names with slashes, as in "waitUpload/amy/usageTime/2025-03-13/", so these
    // names put that to the test: one is the beginning of another, two are also field names, one
    // is empty, and one holds a slash, a percent escape, a quote and a non-ASCII letter.
    for (const char *name : {"amy", "amy2", "account", "password", "", "a/b%2F'美"}) {
        // 0.29 * 100 comes to 28.999999999999996 rather than 29, so a number that loses digits in
        // storage makes the comparison fail.
        const LearnData progress{7, {"b", "a"}, {"c"}, {{0, 900}, {17, 0}}, {{4, 0.29 * 100}}, 8, 0};
        root.preference.accounts[name] = {{9, 3}, 3, {{3, progress}, {9, {}}}, week};
        // The thirteen reports run to index 12, which makes the order of their rows matter: as
        // plain text, "10" would sort before "2".
        root.waitUpload[name] = {{{"2025-03-12", 41}, {"2025-03-13", 0}},
                                 {{3, 5}},
                                 {{"3_5", {1135, 85}}},
                                 {{3, 5, 56.51, "2025-03-12 16:00:00", 0.85, answers, answers}, {}},
                                 QList<LevelReport>(12, report) << LevelReport(),
                                 {item},
                                 {item, item}};
    }
    // An account with nothing filled in must still come back as an existing account.
    root.ensureAccount("newcomer");
    root.bookData[3] = {{{{"English", "cat"}, {"Chinese", "貓"}, {"Unit", 1}}},
                        {{{"Time", "10"}}},
                        {{{"Quest", ""}}, {{"Answer", 2.5}}, {{"Answer", QJsonValue()}}},
                        "tag",
                        20};
    root.bookData[9] = {};
    return root;
}

struct Store : testing::Test {
    Store()
    {
        store->root() = filledTree();
        store->update();
    }

    // Writes pending edits, then copies the live tree before reopening, because store refers to
    // the new instance afterwards. Edits therefore pile up over repeated calls.
    bool survivesRestart()
    {
        store->update();
        const StoreRoot live = store->root();
        return store.open().root() == live;
    }

    TestStore store;
};

TEST_F(Store, EveryFieldAndAnyAccountNameSurviveARestart)
{
    EXPECT_TRUE(store.open().root() == filledTree());
}

TEST_F(Store, BooksOutliveWritesMadeBeforeTheyAreRead)
{
    store.open().setting().musicVol = 1;
    // Nothing has asked the reopened store for its books yet. If unread books counted as empty,
    // this write would delete their rows.
    store->update();
    EXPECT_EQ(store->selectedBook().jsoncrc32, "tag");
    EXPECT_TRUE(store.open().bookData() == filledTree().bookData);
}

TEST_F(Store, EveryKindOfEditSurvivesARestart)
{
    // The edits run in order on one evolving tree. Those that index a list or go through
    // weektable-> need that data to be there still, so they precede waiting = {} and account = {}.
    // The three checksums are text, undefined and null, which QJsonValue keeps apart.
    const std::function<void(AccountSO &, WaitUpload &)> edits[] = {
        [](AccountSO &, WaitUpload &waiting) { waiting.usageTime.erase("2025-03-12"); },
        [](AccountSO &, WaitUpload &waiting) {
            waiting.LevelOverview = {{1, 1}, {4, 2}};
        },
        [](AccountSO &, WaitUpload &waiting) { waiting.UsageHistory.removeFirst(); },
        [](AccountSO &, WaitUpload &waiting) { waiting.tempUsageHistory[11].score = 1; },
        [](AccountSO &, WaitUpload &waiting) { waiting.EvaluationSuccess.removeLast(); },
        [](AccountSO &, WaitUpload &waiting) { waiting.EvaluationSuccess.emplace_back(); },
        [](AccountSO &, WaitUpload &waiting) { waiting = {}; },
        [](AccountSO &account, WaitUpload &) { account.weektable->checksum = "4021"; },
        [](AccountSO &account, WaitUpload &) { account.weektable->checksum = QJsonValue::Undefined; },
        [](AccountSO &account, WaitUpload &) { account.weektable->checksum = QJsonValue::Null; },
        [](AccountSO &account, WaitUpload &) { account.weektable.emplace(); },
        [](AccountSO &account, WaitUpload &) { account = {}; },
        [this](AccountSO &, WaitUpload &) { store->bookData()[3].questions.removeLast(); },
        [this](AccountSO &, WaitUpload &) { store->bookData()[3].limit.clear(); },
        [this](AccountSO &, WaitUpload &) { store->preference().accounts.erase("amy"); },
    };
    for (int index = 0; const auto &edit : edits) {
        // Both references are fetched again for each edit because the check below reopens the
        // store.
        edit(store->editCurrentAccount(), store->editCurrentWaitUpload());
        EXPECT_TRUE(survivesRestart()) << index++;
    }
}

TEST_F(Store, ARecordHeldAcrossAnUpdateIsStillTheLiveOne)
{
    LearnData &progress = store->editSelectedLearnData();
    double &best = progress.bestscore[0];
    store->update();
    // This goes through a reference taken before the update, so the next update has to find the
    // change by looking at the live record.
    best = 1000;
    progress.wrongwords.prepend("d");
    EXPECT_TRUE(survivesRestart());
    EXPECT_EQ(store->selectedLearnData().bestscore.at(0), 1000);
}

TEST_F(Store, ReadingWhatIsAbsentCreatesNothing)
{
    store->preference().account = "half-typed";
    // Copied after the account name changes, so that only the reads below could cause a
    // difference.
    const StoreRoot before = store->root();
    EXPECT_TRUE(store->currentAccount() == AccountSO());
    EXPECT_TRUE(store->currentWaitUpload() == WaitUpload());
    EXPECT_TRUE(store->selectedLearnData() == LearnData());
    // With no record for this account, a default book answers: 18 levels, not the 20 of stored
    // book 3.
    EXPECT_EQ(store->selectedBook().levelSize, 18);
    EXPECT_EQ(store->currentWeekTable(), nullptr);
    EXPECT_EQ(store->weekTable("newcomer"), nullptr);
    EXPECT_TRUE(store->root() == before);
}

TEST_F(Store, AnotherSchemaKeepsOnlyTheLastLogIn)
{
    store->preference().password = "sesame";
    store->setting().rememberPW = true;
    // The version matches the stored one, so both books stay. The different version further down
    // drops accounts, uploads, books and settings but keeps the account name and password.
    store->checkSchema("0.0.2");
    EXPECT_EQ(store->bookData().size(), 2U);

    store->update();
    store.open().checkSchema("0.0.3");
    StoreRoot expected;
    expected.dbVersion = "0.0.3";
    expected.preference = {"amy", "sesame", {}};
    EXPECT_TRUE(store->root() == expected);
    // No update() is called here after the reset, yet the reopened store must show it too.
    EXPECT_TRUE(store.open().root() == expected);
}

TEST(StoreRows, OnlyWhatChangedIsWritten)
{
    StoreRoot known = filledTree();
    StoreRoot live = filledTree();
    live.preference.password = "sesame";
    live.preference.accounts["amy"].learnData[3].pass = 8;
    live.waitUpload["amy"].tempUsageHistory.emplace_back();
    live.waitUpload["amy"].usageTime.erase("2025-03-13");

    RowChanges changes;
    collectChanges(known, live, changes);
    EXPECT_THAT(changes.removed, ElementsAre("waitUpload/amy/usageTime/2025-03-13/"));
    // The added report follows indices 0 to 12 and gets 00000013, since numbers in keys are padded
    // to eight digits. The changed password yields no row here.
    EXPECT_THAT(changes.written, ElementsAre(Key("preference/accounts/amy/learnData/00000003/pass/"),
                                             Key("waitUpload/amy/tempUsageHistory/00000013/")));

    changes = {};
    // The first call must have brought known level with live, or the same rows would be listed
    // again.
    collectChanges(known, live, changes);
    EXPECT_TRUE(changes.isEmpty());
}

} // namespace
