#pragma once

#include "common/utils/Service.h"
#include "lexorin/ini/Settings.h"

/// What is fixed for one run: the school's settings, the device's facts and where the books lie.
/// Needs a `Device` and the `LangSet`, whose table it chooses.
class AppConfig : public Service<AppConfig> {
public:
    explicit AppConfig(Settings settings);

    QString restfulIP() const { return _settings.restfulIP; }
    QString signingKey() const { return _settings.signingKey; }
    QString socialURL() const { return _settings.socialURL; }
    QString websiteURL() const { return _settings.websiteURL; }
    /// Holds the store and the data folder.
    QString storageDir() const { return _settings.storageDir; }

    /// The schema version that the store must carry.
    static QString dbVersion() { return QStringLiteral("0.0.2"); }
    QString os() const { return _os; }
    QString version() const { return _version; }
    QString versionText() const { return "Version:" + _version; }
    QString deviceID() const { return _deviceID; }
    /// The device id of a build that has no native extension.
    static QString desktopDeviceID() { return QStringLiteral("TestWindowX64"); }
    /// The install folder; the packaged assets lie below it in "asset/".
    QString appDir() const { return _appDir; }

    /// The stage width over 320, which scales the pop-ups' fonts and panels.
    double fixedGlobalDiffScale() const { return _fixedGlobalDiffScale; }
    void setFixedGlobalDiffScale(double scale) { _fixedGlobalDiffScale = scale; }
    /// How far the titles and the quiz's timer stay below the top edge.
    static constexpr double iPhoneBarDiff() { return 42; }

    /// Native paths, without a closing "/". `level` is the book id. The names come from downloaded tables, so a
    /// location that would leave the book's folder is given as the empty text, which no file has.
    QString parseMP3Path(const QString &level, const QString &unit, const QString &file) const;
    QString parsePNGPath(const QString &level, const QString &unit, const QString &file) const;
    QString parseJSONPath(const QString &level, const QString &file) const;
    QString bookDir(const QString &level) const;
    QString tableDir(const QString &level) const;
    QString dataDir() const;

    /// Keeps the books' pictures and sounds out of the device's gallery and music player.
    void checkNoMediaFileExist() const;

private:
    QString inBook(const QString &level, const QString &relativePath) const;

    Settings _settings;
    QString _os;
    QString _version;
    QString _deviceID;
    QString _appDir;
    double _fixedGlobalDiffScale = 1;
};
