/*
 * Measures the store in this process, without the game's window. Saves are timed in turns with
 * bare synced appends to a file in the same storage folder, so that their ratio allows for the
 * speed of the disk. Imports are then timed on one extra book, which is taken out again after each
 * round.
 */
#include "bench/Figures.h"
#include "bench/Testbed.h"
#include "lexorin/file/BookImporter.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "support/FakeSecretStore.h"
#include "support/Files.h"

#include <QEventLoop>

#include <unistd.h>

namespace {

constexpr int UPDATES = 101;
constexpr int IMPORTS = 7;

double syncedAppendMs(QFile &file)
{
    static const QByteArray page(4096, 'x');
    const Stopwatch watch;
    // The file is opened unbuffered, so the page has reached the system before `fdatasync` forces
    // it to the disk.
    if (file.write(page) != page.size() || fdatasync(file.handle()) != 0) throw BenchError("the disk takes no write");
    return watch.ms();
}

double updateMs(SOManager &store, int level)
{
    // The change is made before the watch starts. Neighbouring rounds store different levels:
    // round 19 gives 20, and round 20 gives 1.
    store.editSelectedLearnData().openLevel = level;
    const Stopwatch watch;
    store.update();
    return watch.ms();
}

void measureUpdates(SOManager &store, Samples &samples)
{
    // Asking also reads them in, as a log-in would have done.
    if (store.bookData().size() != Testbed::BOOK_COUNT) throw BenchError("the store lacks books");
    QFile bareFile(AppConfig::instance().storageDir() + "/appended");
    bareFile.open(QIODevice::Append | QIODevice::Unbuffered);

    for (int round = 0; round < UPDATES; ++round) {
        samples.add("append_ms", syncedAppendMs(bareFile));
        samples.add("update_ms", updateMs(store, round % Testbed::LEVELS + 1));
    }
    samples.add("update_ratio", samples.median("update_ms") / samples.median("append_ms"));
}

/// From the unpacked table files to the durable write.
double importMs(SOManager &store, const TestBook &book)
{
    const ReloadJSONItem pack{QString::number(book.id), "tag"};
    for (const QString &table : book.tables.keys())
        writeFile(AppConfig::instance().parseJSONPath(pack.id, table + ".json"), book.json(table));

    BookImporter importer;
    QEventLoop importing;
    const Stopwatch watch;
    importer.start(
        {pack}, {}, [](double) {}, [&] { importing.quit(); });
    importing.exec();
    const double ms = watch.ms();

    if (store.book(book.id).questions.isEmpty()) throw BenchError("the book was not imported");
    // Taken out and saved outside the measured time, so that the next round again imports a book
    // the store does not have.
    store.bookData().erase(book.id);
    store.update();
    return ms;
}

} // namespace

void measureStore(const Settings &settings, Samples &samples)
{
    // These live until the measuring ends. `importMs` reaches the configuration through
    // `AppConfig::instance()`, and the store takes its folder from it.
    DesktopDevice device;
    SystemClock clock;
    FakeSecretStore keyStore;
    LangSet lang;
    AppConfig config(settings);
    SOManager store(config.storageDir());

    measureUpdates(store, samples);
    // Number 10, one past the nine installed books.
    const TestBook newBook = Testbed::book(Testbed::BOOK_COUNT + 1);
    for (int round = 0; round < IMPORTS; ++round)
        samples.add("import_ms", importMs(store, newBook));
}
