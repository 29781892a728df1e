/*
 * Follows the remembered password between the preferences and the key store across restarts. Each
 * test starts with a password typed for `amy`, reopens the store in some key store mode and looks
 * at what comes back. In slow mode the answer is held until `answerReads`, which leaves time to
 * type or save first.
 */
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestStore.h"

namespace {

struct Password : testing::Test {
    Password() { type("amy", "sesame77"); }

    void type(const QString &account, const QString &password)
    {
        store->preference().account = account;
        store->preference().password = password;
        store->update();
    }

    void restart(FakeSecretStore::Mode mode)
    {
        // The mode has to be set before opening, since that is when the password is asked for.
        // `recalls` counts only what arrives after `open` has returned.
        store.keyStore().mode = mode;
        QObject::connect(&store.open(), &SOManager::passwordRecalled, [this] { ++recalls; });
    }

    TestStore store;
    int recalls = 0;
};

TEST_F(Password, ComesBackFromTheKeyStoreAndIsInNoFile)
{
    const FileContents files = filesIn(store.folder());
    EXPECT_FALSE(files.isEmpty());
    for (const QByteArray &content : files)
        EXPECT_FALSE(content.contains("sesame77"));
    EXPECT_EQ(store.open().preference().password, "sesame77");
}

TEST_F(Password, WithoutAKeyStoreItLastsForTheRun)
{
    restart(FakeSecretStore::Mode::Absent);
    type("amy", "another1");
    EXPECT_EQ(store->preference().password, "another1");
    EXPECT_EQ(store.open().preference().password, "");
}

TEST_F(Password, ArrivesLateWithoutBeingErasedMeanwhile)
{
    restart(FakeSecretStore::Mode::Slow);
    // Something happens to the store while the password still reads as empty; that emptiness must
    // not reach the key store as a deletion.
    store->checkSchema("0.0.2");
    EXPECT_EQ(store->preference().password, "");

    store.keyStore().answerReads();
    EXPECT_EQ(store->preference().password, "sesame77");
    EXPECT_EQ(recalls, 1);
    EXPECT_THAT(store.keyStore().secrets.values(), testing::ElementsAre("sesame77"));
}

TEST_F(Password, ALateOneNeverReplacesWhatWasTyped)
{
    // A new password for the same account and a switch to another account both outrank the late
    // answer. The second round ends with an empty password, so the key store must be empty after
    // the loop.
    for (const auto &[account, password] : {std::pair{"amy", "new"}, {"bob", ""}}) {
        restart(FakeSecretStore::Mode::Slow);
        type(account, password);
        store.keyStore().answerReads();
        EXPECT_EQ(store->preference().password, password);
    }
    EXPECT_EQ(recalls, 0);
    EXPECT_TRUE(store.keyStore().secrets.isEmpty());
}

TEST_F(Password, IsForgottenAtTheNextStartWhenNotToBeRemembered)
{
    store->setting().rememberPW = false;
    store->update();
    // Slow mode shows that even an answer arriving afterwards does not bring the password back.
    restart(FakeSecretStore::Mode::Slow);
    store.keyStore().answerReads();
    EXPECT_EQ(store->preference().password, "");
    EXPECT_TRUE(store.keyStore().secrets.isEmpty());
}

} // namespace
