/*
 * Runs the built game as a child process and judges it by its output, its exit code and its lock
 * file. The fixture writes a config into a fresh temporary folder, and tests then change the
 * config, the environment or the program's path before launching.
 */
#include "support/Files.h"
#include "support/Printers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testing::HasSubstr;

/// The game as a process, which here finds no session bus and so no key store.
class Program : public testing::Test {
protected:
    void SetUp() override
    {
        // The relative storageDir counts from the config's folder, where the lock file is later
        // looked for.
        writeFile(config, "restfulIP=http://127.0.0.1:1/api/\nsigningKey=Test1Key\nstorageDir=data\n");
    }

    void launch(QProcess &game, const QStringList &arguments) const
    {
        QProcessEnvironment own = environment;
        own.insert("XDG_RUNTIME_DIR", folder.path());
        own.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        game.setProcessEnvironment(own);
        game.start(program, arguments);
    }

    /// What the game says last before it ends with a failure.
    std::string complaint() const
    {
        QProcess game;
        launch(game, {"--config", config});
        EXPECT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(game.exitCode(), 0);
        // Without the trim, the final line break would make the last piece empty.
        return game.readAllStandardError().trimmed().split('\n').last().toStdString();
    }

    QTemporaryDir folder;
    // Built from `folder`, which must therefore be declared first.
    QString config = folder.filePath("lexorin.ini");
    QString program = LEXORIN_BIN_DIR "/lexorin";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Program, AnswersHelpAndNamesWhatIsMissingWithoutADisplay)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    QProcess game;
    launch(game, {"--help"});
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_THAT(game.readAllStandardOutput().toStdString(), HasSubstr("--config"));

    EXPECT_THAT(complaint(), HasSubstr("no display"));
    // The key is named although a display is still lacking, so the config is checked before the
    // display.
    writeFile(config, "restfulIP=http://127.0.0.1:1/api/\n");
    EXPECT_THAT(complaint(), HasSubstr("signingKey"));
}

TEST_F(Program, NamesAPackagedFileThatIsMissing)
{
    // `exchange` hands over the old path as the source and leaves `program` pointing at the copy,
    // which has no assets beside it.
    ASSERT_TRUE(QFile::copy(std::exchange(program, folder.filePath("lexorin")), folder.filePath("lexorin")));
    EXPECT_THAT(complaint(), HasSubstr(folder.filePath("asset/").toStdString()));
}

TEST_F(Program, SecondCopyStepsBackButAKilledOneBlocksNobody)
{
    const QString lock = folder.filePath("data/lexorin.lock");
    for (int round = 0; round < 2; ++round) {
        QProcess first;
        launch(first, {"--config", config});
        // Comparing process ids keeps a lock file left by the killed first round from passing for
        // the second round's.
        const auto holdsLock = [&] { return readFile(lock).startsWith(QByteArray::number(first.processId()) + '\n'); };
        ASSERT_TRUE(QTest::qWaitFor(holdsLock, 60'000));
        EXPECT_THAT(complaint(), HasSubstr("already running"));
        first.kill();
        first.waitForFinished();
    }
}
