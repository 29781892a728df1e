/*
 * Follows the login through its download and synchronisation, with a refused download, a broken
 * one, and progress made elsewhere.
 */
#include "support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

using LogInSync = Journey;

TEST_F(LogInSync, NoToTheDownloadAndACutPackBothLeaveTheFormReady)
{
    tapLogIn(amy);
    waitFor("DialogBox");
    tap("BTN-NO");
    EXPECT_THAT(popUps(), IsEmpty());

    // The pack arrives 30 bytes short. The fault hits one download, so the login at the end gets a
    // whole pack.
    network.fail(SentRequest::DOWNLOAD, Fault::body(TestBook().mediaPack().chopped(30)));
    tapLogIn(amy);
    waitFor("DialogBox");
    tap("BTN-YES");
    EXPECT_THAT(popUps(), ElementsAre("ProgressBox"));
    waitUntilIdle();
    EXPECT_THAT(popUps(), ElementsAre("DialogBox"));
    EXPECT_EQ(text("message"), "網路連線失敗，\n請確認後再登入");
    tap("BTN-YES");

    logIn(amy);
    EXPECT_EQ(store().book(1).levelSize, 3);
}

TEST_F(LogInSync, ProgressFromAnotherDeviceOpensItsLevelsAndNothingIsFetchedTwice)
{
    logIn(amy);
    school.editRecord(amy.account).passedLevels[1] = 1;
    restartGame();
    // Cleared after the first login, so the list below holds the second one alone, without a
    // download.
    network.clearLog();
    logIn(amy);
    tap("BTN-BOOK1");

    EXPECT_TRUE(item("level:1").isEnabled());
    EXPECT_FALSE(item("level:2").isEnabled());
    EXPECT_THAT(network.commands(),
                ElementsAre("Login", "LevelOverview-GET", "LevelDetail-GET", "WeekTable-GET", "Auth", "WeekTable-GET"));
}
