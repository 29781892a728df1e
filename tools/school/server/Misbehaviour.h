#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

class QHttpServerRequest;
class QHttpServerResponder;

/// Ways in which the stand-in school goes wrong on purpose, to try a game's limits. Each is off unless set, and each
/// leaves the school's rules as they are: only the way an answer travels changes.
struct Misbehaviour {
    /// Blanks after the JSON of the answers to one command, as a proxy or captive portal gone wrong might send.
    struct Padding {
        /// A resource such as "Login", or a `type` such as "getWeekTable"; empty for every command of the API.
        QString command;
        /// How many blanks, counted in the Content-Length; none for blanks without end, and no length.
        std::optional<qint64> blanks;
        /// Without end, in one chunk that claims the largest size that its 16 hexadecimal digits can give.
        bool chunked = false;

        /// Reads "[COMMAND=]COUNT", "[COMMAND=]endless" or "[COMMAND=]chunked". Throws `SetupError`.
        static Padding parse(const QString &text);
        bool matches(const QHttpServerRequest &request) const;
    };

    /// A pack's body sent at this pace, under its honest length.
    struct Pace {
        qint64 bytes;
        std::chrono::milliseconds interval;

        /// Reads "BYTES/MILLISECONDS", such as "1/3000" for a byte every three seconds. Throws `SetupError`.
        static Pace parse(const QString &text);
    };

    /// One field of the `resp_data` of the answers to one command, stretched to a text of that many "0".
    struct Stretch {
        /// A resource such as "Login", or a `type` such as "getWeekTable".
        QString command;
        QString field;
        qint64 length;

        /// Reads "COMMAND.FIELD=LENGTH", such as "getWeekTable.user_login=15000000". Throws `SetupError`.
        static Stretch parse(const QString &text);
        bool matches(const QHttpServerRequest &request) const;
        /// The answer with its field stretched, if it has a `resp_data` object.
        QByteArray apply(const QByteArray &answer) const;
    };

    /// One list of the answers to one command made that long, with copies of its first item in which one field counts
    /// up, as a school might send many small items rather than one long field.
    struct Crowd {
        /// A resource such as "Login", or a `type` such as "LevelDetail".
        QString command;
        /// A list of the answer, or `resp_data` where that is a JSON text of a list.
        QString list;
        /// An integer of the first item, one more in each copy.
        QString field;
        qint64 count;

        /// Reads "COMMAND.LIST.FIELD=COUNT", such as "Login.result.level_indx=90000". Throws `SetupError`.
        static Crowd parse(const QString &text);
        bool matches(const QHttpServerRequest &request) const;
        /// The answer with its list crowded, if the list has a first item.
        QByteArray apply(const QByteArray &answer) const;
    };

    std::optional<Padding> paddedAnswers;
    std::optional<Pace> packPace;
    std::optional<Stretch> stretchedField;
    std::optional<Crowd> crowdedList;
};

namespace Misbehave {

/// Sends `body` and then the blanks. Returns at once; the socket takes the rest as the other end reads it.
void sendPadded(QHttpServerResponder &responder, int status, const QByteArray &contentType, const QByteArray &body,
                const Misbehaviour::Padding &padding);
/// Sends a 200 with `body` at the pace. Returns at once.
void sendAtPace(QHttpServerResponder &responder, const QByteArray &contentType, const QByteArray &body,
                Misbehaviour::Pace pace);

} // namespace Misbehave
