/*
 * Puts the store through kills, full disks, damaged files and a second game on the same folder,
 * then reopens it and compares the whole tree. The expected tree comes from replaying the same
 * numbered writes on an empty root, so a torn or lost write shows as a difference. Qt's messages
 * are collected to check what is reported and how often.
 */
#include "lexorin/ini/NumberedWrite.h"
#include "lexorin/ini/store/StoreFile.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TestStore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct StoreFault : testing::Test {
    StoreFault()
    {
        warnings.clear();
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings.push_back(text.toStdString()); });
    }
    // Runs before the members are destroyed, so what the store logs on closing is no longer
    // collected.
    ~StoreFault() override { qInstallMessageHandler(nullptr); }

    QString file() const { return SOManager::filePath(store.folder()); }

    void write(int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            applyWrite(store->root(), n);
            store->update();
        }
    }

    // Writes build on one another, so the replay has to start at 1 and leave none out.
    static StoreRoot treeAfter(int last)
    {
        StoreRoot root;
        for (int n = 1; n <= last; ++n)
            applyWrite(root, n);
        return root;
    }

    // Static because Qt takes a plain function as handler, which cannot capture the fixture; hence
    // the constructor empties it for each test.
    static inline std::vector<std::string> warnings;
    ManualClock clock;
    TestStore store;
};

TEST_F(StoreFault, KilledAtAnyMomentItIsWholeAndHoldsEveryWriteThatReturned)
{
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        // The writer needs the file to itself, as a second opener's changes are not saved.
        store.close();
        QProcess writer;
        writer.start(ENDLESS_WRITER, {store.folder()});
        // Its first line comes before any write; every other round lets a write return, however slow the disk.
        for (int line = 0; line <= round % 2; ++line)
            ASSERT_TRUE(writer.waitForReadyRead());
        QThread::usleep(random.bounded(5000));
        writer.kill();
        writer.waitForFinished();

        const int returned = writer.readAll().trimmed().split('\n').last().toInt();
        const int stored = lastWrite(store.open().root());
        // The kill can fall between a finished write and its printed number, so one more than the
        // last number printed is right as well.
        ASSERT_THAT(stored, testing::AnyOf(returned, returned + 1));
        ASSERT_TRUE(store->root() == treeAfter(stored)) << stored;
    }
    // Guards against rounds in which the writer was always killed before it wrote anything.
    EXPECT_GT(lastWrite(store->root()), 0);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(StoreFault, FullDiskLeavesTheLastGoodStateWhichCanStillBeRead)
{
    write(1, 5);
    const FullDisk full;
    write(6, 9);
    // Four writes fail but a single warning comes.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_TRUE(store->root() == treeAfter(9));
    // Reopened while the disk is still full, so reading must not depend on being able to write.
    EXPECT_TRUE(store.open().root() == treeAfter(5));
}

TEST_F(StoreFault, FailedWritesAreMadeGoodByTheNextUpdate)
{
    // The disk fills before the file exists, while it is being made, and half-way through a later write.
    for (const rlim_t room : {0, 2000, 20'000, 70'000}) {
        store.close();
        QDir(store.folder()).removeRecursively();
        store.open();
        warnings.clear();
        {
            const FullDisk full(room);
            write(1, 9);
        }
        EXPECT_THAT(warnings, testing::Contains(HasSubstr("cannot be written"))) << room;
        // Nothing has changed since the last write, yet this update must still save what failed.
        store->update();
        EXPECT_TRUE(store.open().root() == treeAfter(9)) << room;
    }
}

TEST_F(StoreFault, FailedWritesAreMadeGoodWithoutAnotherChangeOnceThereIsRoom)
{
    write(1, 5);
    {
        const FullDisk full;
        write(6, 9);
        // Retries run into the full disk for a minute; once there is room, the next has to come
        // within five seconds, without a call to `update`.
        clock.advance(1min);
    }
    clock.advance(5s);
    EXPECT_TRUE(store.open().root() == treeAfter(9));
}

// The damages are garbage, a file cut in half, an overwritten block and a broken text of equal
// length, which leaves the layout whole but the content unreadable. Each damaged file is kept
// under the next free number, so earlier copies are not overwritten.
TEST_F(StoreFault, DamagedFileIsMovedAsideAndTheGameStartsFresh)
{
    const std::function<QByteArray(QByteArray)> damages[] = {
        [](const QByteArray &) { return QByteArray(5000, 'x'); },
        [](const QByteArray &whole) { return whole.left(whole.size() / 2); },
        [](QByteArray whole) { return whole.replace(4096, 4096, QByteArray(4096, '\xff')); },
        [](QByteArray whole) { return whole.replace("\"levelIndex\":", "\"levelIndex\"!"); },
    };
    for (int number = 1; const auto &damage : damages) {
        SCOPED_TRACE(number);
        write(1, 4);
        store.close();
        const QByteArray damaged = damage(readFile(file()));
        writeFile(file(), damaged);

        warnings.clear();
        EXPECT_TRUE(store.open().root() == StoreRoot());
        write(1, 1);
        // Reopening without a further warning shows that the replacement file is sound.
        EXPECT_TRUE(store.open().root() == treeAfter(1));
        const QString aside = file() + ".damaged-" + QString::number(number++);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(aside.toStdString())));
        EXPECT_TRUE(readFile(aside) == damaged);
    }
}

// Four writes are enough to have a book, since every third one fills it. Only the books are given
// up, and the damaged file is still kept aside as it was.
TEST_F(StoreFault, DamageInABookCostsNoPupilsRecord)
{
    write(1, 4);
    store.close();
    const QByteArray damaged = readFile(file()).replace("\xfdQuest", "?Quest");
    writeFile(file(), damaged);

    StoreRoot withoutBooks = treeAfter(4);
    withoutBooks.bookData.clear();
    EXPECT_TRUE(store.open().root() == withoutBooks);
    // The second opening finds the repaired file, so the count of warnings stays at one.
    EXPECT_TRUE(store.open().root() == withoutBooks);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged-1")));
    EXPECT_TRUE(readFile(file() + ".damaged-1") == damaged);
}

// The tree in memory is complete when the write fails, so a new file can be made from it and write
// 3 is kept along with the earlier ones.
TEST_F(StoreFault, DamageThatOnlyAWriteMeetsCostsNothing)
{
    constexpr int FREE_PAGE_LIST = 32;
    write(1, 2);
    store.close();
    writeFile(file(), readFile(file()).replace(FREE_PAGE_LIST, 8, QByteArray(8, '\x7f')));

    store.open();
    write(3, 3);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged-1")));
    EXPECT_TRUE(store.open().root() == treeAfter(3));
}

TEST_F(StoreFault, SecondGameOnTheSameFolderLeavesTheStoreAlone)
{
    write(1, 2);
    store.open();
    StoreFile second(file());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("will not be saved")));

    write(3, 3);
    store.close();
    // The first game has closed by now, but the second still must not wipe or save: its tree is
    // older and would undo write 3.
    second.wipe();
    second.save(treeAfter(1));
    EXPECT_TRUE(store.open().root() == treeAfter(3));
}

} // namespace
