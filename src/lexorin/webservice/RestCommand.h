#pragma once

#include "platform/http/Http.h"

/// Everything that the game asks of the school's server; docs/server-protocol.md has the details.
enum class RestCommand {
    Login,
    Auth,
    LevelOverviewPost,
    LevelOverviewGet,
    LevelDetailPost,
    LevelDetailGet,
    UsageTime,
    UsageHistory,
    WeekTableGet,
    DailyLoginPost,
    UpdateWeekTaskPost,
    FinishWeeklyPost,
};

struct Credentials {
    QString account;
    QString pwd;
};

/// The game as the server knows it.
struct ClientIdentity {
    /// The base URL of the API, ending in "/".
    QString serviceDomain;
    QString signingKey;
    QString os;
    QString ver;
    QString deviceID;
};

/// What one send adds to a command. Each command takes what it needs of this.
struct RestAttempt {
    Credentials credentials;
    /// JSON text.
    QByteArray data;
    QString token;
    /// Milliseconds since 1970 at the first send; the resends repeat it.
    qint64 t = 0;
    int trycount = 0;
};

/// `Login` and `Auth`, which are signed and bring a token. All other commands carry one.
bool signsIn(RestCommand command);
/// Whether "NO DATA" counts as success.
bool mayFindNoData(RestCommand command);

HttpRequest buildHttpRequest(RestCommand command, const ClientIdentity &client, const RestAttempt &attempt);
