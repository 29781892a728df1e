#include "Main.h"
#include "platform/audio/Speaker.h"
#include "platform/clock/Random.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/http/NetworkHttp.h"
#include "platform/memory/Heap.h"
#include "platform/secrets/KeychainSecretStore.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

/// Under an application object of its own, so that --help and a bad setting are answered without a display.
Settings readSettings(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("An English-vocabulary quiz game for children.");
    parser.addHelpOption();
    parser.addOption({"config", "The settings file (default: lexorin.ini beside the program).", "FILE",
                      QCoreApplication::applicationDirPath() + "/lexorin.ini"});
    parser.process(application);
    return Settings::read(parser.value("config"));
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// The tallest 9:16 window that fits the monitor together with its title bar.
QSize defaultWindowSize()
{
    constexpr QMargins FRAME(0, 48, 0, 0);
    return QSize(9, 16).scaled(QGuiApplication::primaryScreen()->availableSize().shrunkBy(FRAME), Qt::KeepAspectRatio);
}

QDir storageFolder(const Settings &settings)
{
    const QDir folder = settings.storageDir.isEmpty() ? Device::instance().defaultStorageDir() : settings.storageDir;
    folder.mkpath(".");
    return folder;
}

/// A lock that merely cannot be written, as on a full disk, keeps nobody from playing.
bool isHeldElsewhere(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    return !lock.tryLock(1s) && lock.error() == QLockFile::LockFailedError;
}

/// How long a closed game waits, once its records are put away, for the work left on its workers, and then for the
/// rest of its ending: within a second of its window closing, it has gone.
constexpr Millis PATIENCE_AT_THE_END = 400ms;

int fail(const char *reason)
{
    std::fprintf(stderr, "lexorin: %s\n", reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
try {
    Heap::configure();
    QCoreApplication::setApplicationName("lexorin");
    DesktopDevice device;
    const Settings settings = readSettings(argc, argv);
    if (!hasDisplay()) return fail("there is no display to show the game on");

    const QGuiApplication application(argc, argv);
    QLockFile storageLock(storageFolder(settings).filePath("lexorin.lock"));
    if (isHeldElsewhere(storageLock))
        return fail("the game is already running, and only one copy can keep the records");

    SystemClock clock;
    Random random;
    KeychainSecretStore keyStore;
    NetworkHttp network;
    Speaker speaker;
    int code = EXIT_SUCCESS;
    {
        Main game(settings, settings.windowSize.value_or(defaultWindowSize()));
        code = QGuiApplication::exec();
    }
    // The records are closed with the game, and another start may have them at once.
    storageLock.unlock();
    // A worker stuck where nothing can stop it, as in a read from a card that hangs, does not keep the game alive; what
    // it would do now touches no record.
    const auto endNow = [code] {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    if (!clock.finishWork(PATIENCE_AT_THE_END)) endNow();
    // Nor does one of Qt's own threads, which its ending waits for, as on the name of a school whose link went away.
    std::thread([endNow] {
        std::this_thread::sleep_for(PATIENCE_AT_THE_END);
        endNow();
    }).detach();
    return code;
} catch (const SettingsError &error) {
    return fail(error.what());
}
