#include "support/Files.h"
#include "support/Printers.h"

#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No service folders, so the bus starts nothing by itself.
constexpr char BUS_CONFIG[] = R"(<busconfig><type>session</type><listen>%1</listen>
    <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
    </busconfig>)";

/// A home folder and a session bus that belong to one test.
struct Keychain : testing::Test {
    ~Keychain() override
    {
        for (QProcess *daemon : {&keyring, &bus}) {
            daemon->terminate();
            daemon->waitForFinished();
        }
    }

    QString socket() const { return home.filePath("bus"); }

    void start(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setEnvironment({"PATH=" + qEnvironmentVariable("PATH"), "LANG=C.UTF-8", "HOME=" + home.path(),
                                "XDG_RUNTIME_DIR=" + home.path(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + socket(),
                                // The system's key libraries keep their connections to the end.
                                "ASAN_OPTIONS=detect_leaks=0"});
        process.start(program, arguments);
    }

    QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        start(process, program, arguments);
        return process.waitForFinished(60'000) && process.exitCode() == 0 ? process.readAll() : "did not end well";
    }

    QByteArray client(const QStringList &orders, const QString &patience = "30000")
    {
        return run(KEYCHAIN_CLIENT, QStringList{patience} + orders);
    }

    void startBus()
    {
        writeFile(home.filePath("bus.conf"), QString(BUS_CONFIG).arg("unix:path=" + socket()).toUtf8());
        start(bus, "dbus-daemon", {"--nofork", "--print-address", "--config-file", home.filePath("bus.conf")});
        ASSERT_TRUE(bus.waitForReadyRead());
    }

    void startKeyring()
    {
        start(keyring, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring.write("keyring password");
        keyring.closeWriteChannel();
        keyring.waitForBytesWritten();
        const QStringList question{"--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                   "org.freedesktop.Secret.Service.ReadAlias", "string:default"};
        ASSERT_TRUE(QTest::qWaitFor([&] { return run("dbus-send", question).contains("/collection/"); }, 30'000));
    }

    void expectNoFileHolds(const QByteArray &secret)
    {
        const FileContents files = filesIn(home.path());
        for (const auto &[name, content] : files.asKeyValueRange())
            EXPECT_FALSE(content.contains(secret)) << name;
    }

    QTemporaryDir home;
    QProcess bus;
    QProcess keyring;
};

TEST_F(Keychain, KeepsTheLastKeystrokeForTheNextRunUntilItIsBlanked)
{
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_NO_FATAL_FAILURE(startKeyring());

    EXPECT_EQ(client({"pw"}), "done\n");
    EXPECT_EQ(client({"pw=s", "pw=ses", "other=x", "pw=", "pw=sesame芝麻"}), "done\n");
    EXPECT_EQ(client({"pw", "other"}), "found sesame芝麻\nfound x\ndone\n");
    expectNoFileHolds("sesame");

    EXPECT_EQ(client({"pw="}), "done\n");
    EXPECT_EQ(client({"pw"}), "done\n");
}

TEST_F(Keychain, WithoutAKeyStoreNothingIsKeptAnywhere)
{
    for (const bool hasBus : {false, true}) {
        if (hasBus) {
            ASSERT_NO_FATAL_FAILURE(startBus());
        }
        EXPECT_EQ(client({"pw=sesame"}), "done\n") << hasBus;
        EXPECT_EQ(client({"pw"}), "done\n") << hasBus;
        expectNoFileHolds("sesame");
    }
}

TEST_F(Keychain, ASilentKeyStoreHoldsUpNeitherTheLoopNorTheExit)
{
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(socket()));
    EXPECT_EQ(client({"pw", "pw=sesame"}, "200"), "unanswered\n");
}

} // namespace
