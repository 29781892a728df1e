/*
 * Reads an INI file into a `Settings`, checking the values as they are taken. Every value comes
 * through `optionalText`, where an absent key and an empty value look alike. The first bad setting
 * ends the reading with a `SettingsError` that names the file and the key.
 */
#include "lexorin/ini/Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace {

class SettingsFile {
public:
    explicit SettingsFile(const QString &path) : _file(path), _values(path, QSettings::IniFormat) {}

    /// An empty `fallback` makes the setting a required one.
    QString text(const QString &key, const QString &fallback = {}) const
    {
        const QString value = optionalText(key);
        // QSettings treats a file that it cannot open as one without keys, so the file itself is
        // asked which complaint fits.
        if (value.isEmpty() && fallback.isEmpty())
            reject(key, _file.isFile() && _file.isReadable() ? "is missing" : "is missing: the file cannot be read");
        return value.isEmpty() ? fallback : value;
    }

    QString webAddress(const QString &key, const QString &fallback = {}) const
    {
        const QString value = text(key, fallback);
        const QUrl url(value, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            reject(key, "must be an http or https address");
        return value;
    }

    QString folder(const QString &key) const
    {
        const QString value = optionalText(key);
        if (value.isEmpty()) return {};
        // A relative value is joined to the INI file's folder, not to the working directory; an
        // absolute one stays as it is.
        const QString path = QDir::cleanPath(_file.absoluteDir().absoluteFilePath(value));
        if (!QDir().mkpath(path)) reject(key, "must be a folder, or a place where one can be made");
        return path;
    }

    std::optional<QSize> size(const QString &key) const
    {
        const QString value = optionalText(key);
        if (value.isEmpty()) return std::nullopt;
        // Each side is 1 to 9999 without a leading zero, so "540x960" passes while "0x960" and
        // "540 x 960" are rejected.
        const auto match = QRegularExpression("^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$").match(value);
        if (!match.hasMatch()) reject(key, "must be a width and a height, such as 540x960");
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }

private:
    // The INI reader splits an unquoted value at its commas.
    QString optionalText(const QString &key) const { return _values.value(key).toStringList().join(','); }

    [[noreturn]] void reject(const QString &key, const QString &complaint) const
    {
        // One `arg` call fills all three places at once, so a "%2" inside the path is not taken
        // for a place marker.
        throw SettingsError(QString("%1: the setting %2 %3").arg(_file.filePath(), key, complaint).toStdString());
    }

    QFileInfo _file;
    QSettings _values;
};

} // namespace

Settings Settings::read(const QString &path)
{
    const SettingsFile file(path);
    Settings settings;
    settings.restfulIP = file.webAddress("restfulIP");
    if (!settings.restfulIP.endsWith('/')) settings.restfulIP += '/';
    settings.signingKey = file.text("signingKey");
    settings.socialURL = file.webAddress("socialURL", settings.socialURL);
    settings.websiteURL = file.webAddress("websiteURL", settings.websiteURL);
    settings.windowSize = file.size("windowSize");
    // This creates the folder, so it comes after the other checks: a file with an earlier bad
    // setting leaves the disk untouched.
    settings.storageDir = file.folder("storageDir");
    return settings;
}
