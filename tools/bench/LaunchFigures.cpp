/*
 * Times launches in separate processes and sets the game's start against that of an empty window,
 * so that the figure is a ratio and depends less on the machine. Each program gets a plugin and an
 * item name through its environment, and its first output stops the watch. The ratios are taken
 * from medians once all rounds are done.
 */
#include "bench/Figures.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr int ROUNDS = 9;

/// From the spawn to the first frame that shows the item.
double launchMs(const QString &program, const QStringList &arguments, const QString &itemName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", LEXORIN_LAUNCH_DIR);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "ExitWhenDrawn:" + itemName);
    QProcess process;
    process.setProcessEnvironment(environment);

    const Stopwatch watch;
    process.start(program, arguments);
    if (!process.waitForReadyRead()) throw BenchError(program + " drew nothing:\n" + process.readAllStandardError());
    const double ms = watch.ms();
    // The watch is read before this wait, so shutting down is not counted. The wait itself keeps
    // one launch from overlapping the next.
    process.waitForFinished();
    return ms;
}

double gameLaunchMs(const QString &config)
{
    return launchMs(QCoreApplication::applicationDirPath() + "/lexorin", {"--config", config}, "Login");
}

} // namespace

void measureLaunches(const QString &emptyConfig, const QString &fullConfig, Samples &samples)
{
    // In turns, so that whatever else the machine does weighs on all three alike.
    for (int round = 0; round < ROUNDS; ++round) {
        samples.add("empty_window_ms", launchMs(LEXORIN_LAUNCH_DIR "/empty-window", {}, "Line"));
        samples.add("start_ms", gameLaunchMs(emptyConfig));
        samples.add("start_books_ms", gameLaunchMs(fullConfig));
    }
    samples.add("start_ratio", samples.median("start_ms") / samples.median("empty_window_ms"));
    samples.add("start_books_ratio", samples.median("start_books_ms") / samples.median("start_ms"));
}
