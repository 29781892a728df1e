/*
 * Works in two roles. Without `--part` it runs the parts in a fixed order, collects their samples
 * and prints the figures; with `--part` it measures one part in this process and writes its
 * samples to standard output as lines, the form that `measureAll` adds to its own.
 */
#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Testbed.h"
#include "platform/memory/Heap.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

namespace {

// Printed in this order; each name must match one that samples are recorded under.
constexpr std::array FIGURES{"start_ratio", "start_books_ratio", "update_ratio",   "import_ms",
                             "login_ratio", "screen_ms",         "quiz_load_ms",   "frame_p99_ms",
                             "idle_frames", "rss_mib",           "rss_growth_mib", "live_heap_growth_kib_per_quiz",
                             "sheets_mib"};
constexpr int PLAY_RUNS = 3;

// The names that `--part` accepts, which `measureAll` must use too.
const std::map<QString, void (*)(const Settings &, Samples &)> PARTS{
    {"install", installBooks}, {"store", measureStore}, {"play", measurePlay}, {"long-play", measureLongPlay}};

/// What all the packaged sheets would take decoded at their files' own size.
double packagedSheetsMiB()
{
    double bytes = 0;
    const QString assets = QCoreApplication::applicationDirPath() + "/asset";
    for (QDirIterator sheets(assets, {"*.png"}, QDir::Files, QDirIterator::Subdirectories); sheets.hasNext();) {
        // Asks for the size without decoding the picture. At 4 bytes a pixel, a sheet of 1024 by
        // 1024 counts as 4 MiB.
        const QSize size = QImageReader(sheets.next()).size();
        bytes += double(sizeof(QRgb)) * size.width() * size.height();
    }
    return bytes / (1 << 20);
}

Samples measureAll()
{
    const Testbed testbed;
    const QString config = testbed.config("nine-books");
    Samples samples;
    const auto runPart = [&](const QString &part) { samples.addLines(Testbed::runPart(part, config)); };

    // Comes first because the later parts use the same `config`, which the launches compare with
    // an empty one.
    runPart("install");
    measureLaunches(testbed.config("empty"), config, samples);
    runPart("store");
    for (int run = 0; run < PLAY_RUNS; ++run)
        runPart("play");
    runPart("long-play");
    samples.add("packaged_sheets_mib", packagedSheetsMiB());
    return samples;
}

void report(const Samples &samples, bool withDetails)
{
    QStringList names(FIGURES.begin(), FIGURES.end());
    // A figure shows its worst sample, while the details below show medians and leave out names
    // already printed.
    for (const QString &name : names)
        std::printf("%s %.4g\n", qPrintable(name), samples.worst(name));
    if (!withDetails) return;
    for (const QString &name : samples.names()) {
        if (!names.contains(name)) std::printf("%s %.4g\n", qPrintable(name), samples.median(name));
    }
}

void measurePart(const QString &part, const QString &config)
{
    // Without this check `at` would throw std::out_of_range, a logic error that the handler in
    // `main` does not catch.
    if (!PARTS.contains(part)) throw BenchError("there is no part \"" + part + '"');
    Samples samples;
    PARTS.at(part)(Settings::read(config), samples);
    std::fputs(samples.toLines().constData(), stdout);
}

} // namespace

int main(int argc, char **argv)
try {
    Heap::configure();
    // Qt reads the platform when the application object is constructed, so this must be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // The made-up pupil's password must stay out of the user's key store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the game's speed and memory, and prints a \"name value\" line for each "
                                     "figure. docs/performance.md explains them.");
    parser.addHelpOption();
    parser.addOption({"details", "Also print what the figures are made of, and the size of the decoded sheets."});
    parser.addOption({"part", "Used by the benchmark itself: take one part's samples in this process.", "NAME"});
    parser.addOption({"config", "The game's settings file for --part.", "FILE"});
    parser.process(application);

    if (parser.isSet("part"))
        measurePart(parser.value("part"), parser.value("config"));
    else
        report(measureAll(), parser.isSet("details"));
    return EXIT_SUCCESS;
} catch (const std::runtime_error &error) {
    // Errors go to standard error, which keeps standard output to figures and samples.
    std::fprintf(stderr, "lexorin-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
