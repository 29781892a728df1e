#pragma once

#include "lexorin/ini/AccountSO.h"
#include "lexorin/ini/BookData.h"
#include "lexorin/ini/WaitUpload.h"

/// Device-wide options. The volumes are factors; the two switches set theirs to 1 or 0.
struct Setting {
    bool rememberPW = true;
    double musicVol = 1;
    double soundVol = 1;
    double voiceVol = 1;

    bool operator==(const Setting &) const = default;
};

/// The last log-in, and every account that has logged in on this device.
struct Preference {
    /// The current account; empty when unset.
    QString account;
    /// Kept in the key store, never in the store's file.
    QString password;
    /// By account name.
    std::map<QString, AccountSO> accounts;

    bool operator==(const Preference &) const = default;
};

/// Everything that the game remembers.
/// The maps are `std::map` so that a reference to a record stays good, and its own, across `SOManager::update`.
struct StoreRoot {
    QString dbVersion = QStringLiteral("0.0.0");
    Setting setting;
    Preference preference;
    /// By account name.
    std::map<QString, WaitUpload> waitUpload;
    /// By book id.
    std::map<int, BookData> bookData;

    /// The account's record, created together with its `WaitUpload` when the device has not met it.
    AccountSO &ensureAccount(const QString &name)
    {
        waitUpload.try_emplace(name);
        return preference.accounts[name];
    }

    bool operator==(const StoreRoot &) const = default;
};
