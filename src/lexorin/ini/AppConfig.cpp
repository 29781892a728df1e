/*
 * Gathers what the app knows of its device at the launch and builds the paths of the book files.
 * Every path below a book goes through `inBook`, which returns an empty one for a name that would
 * lead out of the book's folder. Callers must therefore be ready for an empty path.
 */
#include "lexorin/ini/AppConfig.h"

#include "lexorin/lang/LangSet.h"
#include "native/CommonExtension.h"
#include "platform/device/Device.h"

namespace {

QString platformWord(const QString &operatingSystem)
{
    if (operatingSystem.contains("iPhone") || operatingSystem.contains("iPad")) return "ios";
    // Every system but the two above gets this form, with "arm" when the architecture is unknown.
    return "android(" + CommonExtension().getProcessorArchitecture().value_or("arm") + ")";
}

} // namespace

AppConfig::AppConfig(Settings settings) : _settings(std::move(settings))
{
    const Device &device = Device::instance();
    LangSet::instance().setLangType("zh-tw");
    _os = platformWord(device.operatingSystem());
    _deviceID = CommonExtension().getDeviceID();
    if (_deviceID.isEmpty()) _deviceID = desktopDeviceID();
    _version = device.appVersion();
    _appDir = device.appDir().absolutePath();
    if (_settings.storageDir.isEmpty()) _settings.storageDir = device.defaultStorageDir().absolutePath();
}

QString AppConfig::dataDir() const
{
    return QDir::cleanPath(_settings.storageDir + "/lexorindata");
}

QString AppConfig::bookDir(const QString &level) const
{
    // A separator in the id could make the folder lie elsewhere, so such an id gets no folder.
    const bool isOneName = !level.contains('/') && !level.contains('\\');
    return isOneName ? dataDir() + "/Book" + level : QString();
}

QString AppConfig::tableDir(const QString &level) const
{
    return inBook(level, "JSON");
}

QString AppConfig::parseMP3Path(const QString &level, const QString &unit, const QString &file) const
{
    return inBook(level, "U" + unit + "/mp3/" + file);
}

QString AppConfig::parsePNGPath(const QString &level, const QString &unit, const QString &file) const
{
    return inBook(level, "U" + unit + "/png/" + file);
}

QString AppConfig::parseJSONPath(const QString &level, const QString &file) const
{
    return inBook(level, "JSON/" + file);
}

QString AppConfig::inBook(const QString &level, const QString &relativePath) const
{
    const QString book = bookDir(level);
    const QString path = QDir::cleanPath(book + '/' + relativePath);
    // Compared after cleaning, when each ".." has taken effect: for book 7 and unit 1, the file
    // "../../../x" comes out beside "Book7" and is refused. The "/" keeps "Book70" from passing as
    // "Book7".
    return !book.isEmpty() && path.startsWith(book + '/') ? path : QString();
}

void AppConfig::checkNoMediaFileExist() const
{
    QDir().mkpath(dataDir());
    // `NewOnly` creates the file if it is absent and leaves an existing one alone. Android's media
    // scan skips a folder that holds it.
    QFile(dataDir() + "/.nomedia").open(QIODevice::NewOnly);
}
