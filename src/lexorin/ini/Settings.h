#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

/// One line that names the setting which is missing or malformed.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a school sets for its copy of the game.
struct Settings {
    /// The base URL of the school's API, ending in "/".
    QString restfulIP;
    QString signingKey;
    QString socialURL = QStringLiteral("https://social.example.com/");
    QString websiteURL = QStringLiteral("https://www.example.com/");
    /// Empty for the device's own place; `AppConfig::storageDir` gives the one in use.
    QString storageDir;
    std::optional<QSize> windowSize;

    /// Reads an INI file, or throws `SettingsError`. A relative `storageDir` starts at the file's folder.
    static Settings read(const QString &path);
};
