#pragma once

#include "school/rules/PupilRecord.h"

#include <optional>

/// What a week asks and what it pays. A child reaches these targets in a sitting or two.
struct WeeklyTerms {
    int levels = 3;
    int score = 4000;
    int stars = 1;
    int checkInCoins = 5;
    int rewardCoins = 50;
};

/// The ten commands that need a token: each reads or changes the record of the token's pupil.
namespace PupilCommands {

/// A request's variables, decoded.
using Form = QMap<QString, QString>;

/// The answer; none when there is no such command. A malformed payload is answered "ERROR" and changes nothing.
std::optional<QJsonObject> run(const QByteArray &method, const QString &resource, const Form &form,
                               const WeeklyTerms &terms, PupilRecord &record);

} // namespace PupilCommands
