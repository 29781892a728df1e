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
    /// Holds the store and the data folder.
    QString storageDir;
    std::optional<QSize> windowSize;

    /// Reads an INI file, or throws `SettingsError`. `storageDir` comes back absolute: a relative one starts at the
    /// file's folder, and without one it is the user's data folder for the game.
    static Settings read(const QString &path);
};
