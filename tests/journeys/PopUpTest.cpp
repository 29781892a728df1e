/*
 * Checks the pop-ups that lie over the screens: the dialog, the busy box, the options and the
 * daily and weekly status boxes. The boxes are single instances that get shown again and again, so
 * much here is about what one showing leaves for the next: callbacks, texts, timers and marks. The
 * status boxes read the current week table, which the tests change through the store before
 * calling show(). Marks are compared as strings with one character for each day or task.
 */
#include "support/Journey.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PopUps = Journey;

TEST_F(PopUps, NewDialogReplacesTheOldOneWithoutCallingIt)
{
    startGame();
    DialogBox &dialog = DialogBox::instance();
    QStringList calls;
    // Makes a callback that adds its own name to `calls`, so the list shows which callbacks ran
    // and in what order.
    const auto note = [&](const char *call) { return [&calls, call] { calls << call; }; };

    dialog.fake();
    dialog.showByPause(note("exit"), note("continue"));
    // The callback for "no" opens another dialog on the same instance, so the box has to survive
    // being shown anew while it is still handling a tap.
    dialog.showByAsk("title", "<b>text</b>", note("yes"), [&] { dialog.showByConfirm("next", "", note("confirmed")); });
    wait(1s);
    // A tap in the corner, away from the buttons, must neither close the dialog nor run a
    // callback.
    Player::tapAt({5, 5});
    tap("BTN-NO");
    EXPECT_EQ(text("title"), "next");
    EXPECT_FALSE(sees("BTN-NO"));
    tap("BTN-YES");
    EXPECT_THAT(calls, ElementsAre("confirmed"));
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(PopUps, LaterOneLiesOnTopAndALongMessageStaysOnTheStage)
{
    startGame();
    ProcessBox::instance().show("busy");
    DialogBox::instance().showByConfirm("title", QString("line\n").repeated(100));
    // The second show() changes the message but does not lift the box: the names are listed from
    // the bottom up, and the dialog stays last.
    ProcessBox::instance().show("still busy");
    EXPECT_THAT(popUps(), ElementsAre("ProcessBox", "DialogBox"));
    EXPECT_LT(Player::placeOf(item("BTN-YES")).bottom(), 0.9 * stageSize.height());
    tap("BTN-YES");
    EXPECT_EQ(text("message"), "still busy");
}

TEST_F(PopUps, SwitchesSilenceTheirSoundsAtOnceAndAreRemembered)
{
    logIn(amy);
    tap("BTN-OptionIcon");
    tap("BTN-Music");
    // The music is silenced by its volume and not stopped, so switching it on again makes it
    // audible at once.
    EXPECT_EQ(speaker.volumeOf("BGM1"), 0);
    EXPECT_EQ(text("callout"), LangSet::instance().Message_Music_Is_Close());

    wait(1500ms);
    tap("BTN-Sound");
    EXPECT_THAT(speaker.audible(), IsEmpty());
    // A callout stays for 2 s, and a new one starts that time afresh. Had the first one's time run
    // on, it would have hidden this callout 500 ms after the second tap, as 1500 ms were already
    // gone.
    wait(1999ms);
    EXPECT_EQ(text("callout"), LangSet::instance().Message_Audio_Is_Close());
    wait(1ms);
    EXPECT_FALSE(sees("callout"));

    // The switches must come back from storage, since the new game starts with nothing in memory.
    restartGame();
    logIn(amy);
    tap("BTN-OptionIcon");
    EXPECT_THAT(speaker.audible(), IsEmpty());
    tap("BTN-Music");
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM1"));

    tap("BTN-FB");
    tap("BTN-WEBSITE");
    EXPECT_FALSE(sees("callout"));
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl(settings.socialURL), QUrl(settings.websiteURL)));
    tap("BTN-SETTING-CLOSE");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(PopUps, DailyStatusTicksTodayThenRaisesTheTotal)
{
    reachBookMenu(amy);
    // The third day is today, as in "0010000". Earlier days without a log-in show "-", and today
    // stays "." until its tick turns it into "x", although the table already counts it.
    EXPECT_EQ(marks("day"), "--.....");
    EXPECT_EQ(text("total"), "0");
    EXPECT_EQ(store().currentWeekTable()->user_login, "0010000");

    waitUntil([&] { return speaker.playing().contains("Coin"); }, "the coins");
    EXPECT_EQ(marks("day"), "--x....");
    EXPECT_EQ(text("total"), "0");
    wait(5s);
    EXPECT_EQ(text("total"), QString::number(school.coins(amy.account)));
}

TEST_F(PopUps, ClosingTheDailyStatusEarlyEndsItAndLeadsToTheWeeklyOne)
{
    logIn(amy);
    store().currentWeekTable()->user_login.clear();
    store().currentWeekTable()->weeklyNeedShow = true;
    DailyCheckStatusBox::instance().show();
    tap("BTN-WEEKLY-CLOSE");
    // Long enough for the tick and the coins to have come if closing had left the animation
    // running.
    wait(5s);
    EXPECT_THAT(popUps(), ElementsAre("WeeklyCheckStatusBox"));
    EXPECT_FALSE(store().currentWeekTable()->weeklyNeedShow);
    EXPECT_THAT(speaker.started(), testing::Not(Contains("Coin")));
}

TEST_F(PopUps, WeeklyStatusTicksNewlyMetTasksInTurnAndPaysWhenAllAreMet)
{
    logIn(amy);
    store().currentWeekTable()->weeklyNeedShowBeforeCoin = 10;
    store().currentWeekTable()->weeklyNeedShowAfterCoin = 60;
    // Columns are the statuses before, the statuses after, the looks in order and the final total.
    // A task going from 0 to 1 starts as "." and turns into "x"; 0 to 0 shows "-", a task that was
    // 1 shows "x", and an "x" in either status string stays ".". So "000" to "010" gives "-.-" and
    // then "-x-", and the total stays at 10 because two tasks are still unmet.
    const std::tuple<QString, QString, QStringList, QString> cases[] = {
        {"000", "000", {"---"}, "10"},
        {"000", "010", {"-.-", "-x-"}, "10"},
        {"100", "111", {"x..", "xx.", "xxx"}, "60"},
        {"111", "111", {"xxx"}, "60"},
        {"111", "110", {"xxx"}, "10"},
        {"00x", "x01", {".-."}, "10"},
        {"x11", "111", {".xx"}, "10"},
        {"x10", "111", {".x.", ".xx"}, "60"},
        {"", "111", {"..."}, "10"},
    };
    for (const auto &[before, after, looks, total] : cases) {
        WeeklyCheckStatusBox::instance().setStatuses(before, after);
        WeeklyCheckStatusBox::instance().show();
        QStringList seen;
        // Samples the marks every 100 ms for 6 s and keeps a look only when it differs from the
        // last, so the list holds the sequence of changes without its timing.
        for (int step = 0; step < 60; ++step, wait(100ms)) {
            if (!seen.endsWith(marks("task"))) seen << marks("task");
        }
        EXPECT_EQ(seen, looks) << before << " to " << after;
        EXPECT_EQ(text("total"), total) << before << " to " << after;
    }
}

TEST_F(PopUps, StatusPopUpsWithoutAWeekTableOpenWithTheTextsOfTheirLastShowing)
{
    logIn(amy);
    WeekTable &week = *store().currentWeekTable();
    week.login_zt = 5;
    week.dailyNeedShowBeforeCoin = 20;
    week.reward_zt = 50;
    week.weeklyNeedShowBeforeCoin = 30;
    week.max_level = 4;
    week.user_level = 2;
    WeeklyCheckStatusBox::instance().setStatuses("000", "111");
    const std::pair<StatusBox *, QStringList> boxes[] = {
        {&DailyCheckStatusBox::instance(), {"reward", "total"}},
        {&WeeklyCheckStatusBox::instance(), {"reward", "total", "target:0", "progress:0"}},
    };
    QList<QStringList> shown;
    // The first showing, with a week table, fills the texts that the second one is compared with.
    for (const auto &[box, fields] : boxes) {
        box->show();
        shown << QStringList();
        for (const QString &field : fields)
            shown.last() << text(field);
        box->hide();
    }
    EXPECT_EQ(shown, (QList<QStringList>{{"5", "20"}, {"50", "30", "4", "2"}}));

    // Drops the table that `week` refers to, so nothing below may use `week`.
    store().editCurrentAccount().weektable.reset();
    // Forgets the sounds of the first showings, so that a coin heard there does not count against
    // the second.
    speaker.takeStarted();
    for (int at = 0; at < 2; ++at) {
        const auto &[box, fields] = boxes[at];
        box->show();
        wait(5s);
        QStringList again;
        for (const QString &field : fields)
            again << text(field);
        EXPECT_EQ(again, shown[at]);
        // Without a table no mark is decided, even for the weekly tasks that setStatuses() had
        // reported as newly met.
        EXPECT_EQ(marks(at == 0 ? "day" : "task"), QString(at == 0 ? "......." : "..."));
        box->hide();
    }
    EXPECT_THAT(speaker.started(), testing::Not(Contains("Coin")));
}
