#pragma once

#include "school/rules/PupilCommands.h"

#include <QDateTime>
#include <QHash>
#include <QUrl>

#include <chrono>

struct Pupil {
    QString account;
    QString password;
    QString chineseName = {};
    QString englishName = {};
    /// The books opened to the pupil, in this order; when absent, every book of the school.
    std::optional<QList<int>> books = std::nullopt;
    bool disabled = false;
};

/// A book as the school hands it out: two zips.
struct SchoolBook {
    int id = 0;
    QByteArray tablePack;
    QByteArray mediaPack;

    /// Version tags follow the content, and differ between books even where the content does not.
    QString tableTag() const;
    QString mediaTag() const;
};

/// A school's side of the protocol, without a transport, a clock or a disk. It shares no code with the game.
class School {
public:
    struct Request {
        QByteArray method;
        /// Whole: the addresses of packs are made from it.
        QUrl url;
        QByteArray authorization = {};
        QByteArray body = {};
    };

    struct Response {
        int status = 200;
        QByteArray contentType;
        /// For a HEAD, what a GET would bring.
        QByteArray body;
    };

    static constexpr auto API_PATH = "/api/";
    static constexpr std::chrono::hours TOKEN_LIFE{2};

    School(QString name, QString signingKey) : _name(std::move(name)), _signingKey(std::move(signingKey)) {}

    Response handle(const Request &request, const QDateTime &now);

    /// Each replaces the pupil of that account, whose record stays, or the book of that id.
    void addPupil(const Pupil &pupil) { _pupils[pupil.account] = pupil; }
    void addBook(const SchoolBook &book) { _books[book.id] = book; }
    void setDisabled(const QString &account, bool disabled = true) { _pupils[account].disabled = disabled; }
    void setWeeklyTerms(const WeeklyTerms &terms) { _terms = terms; }
    /// Tokens of that many characters, or of 32 when it is fewer: the protocol gives a token no size.
    void setTokenLength(qsizetype length) { _tokenLength = length; }
    void expireTokens();

    const WeeklyTerms &weeklyTerms() const { return _terms; }
    PupilRecord record(const QString &account) const { return _records.value(account); }
    /// For progress that the pupil has made on another device.
    PupilRecord &editRecord(const QString &account) { return _records[account]; }
    int passedLevel(const QString &account, int book) const { return record(account).passedLevels.value(book); }
    QJsonArray history(const QString &account) const { return record(account).history; }
    int usageSeconds(const QString &account) const;
    int coins(const QString &account) const { return record(account).coins(); }

    /// Every pupil's record. Tokens are not among them: a game whose token is unknown asks for a new one.
    QJsonObject saveRecords() const;
    void restoreRecords(const QJsonObject &saved);

private:
    using Form = PupilCommands::Form;

    struct Token {
        QString account;
        QDateTime expiry;
    };

    QJsonObject authenticate(const Form &form, const QDateTime &now);
    QJsonObject logIn(const Form &form, const QUrl &url, const QDateTime &now);
    Response runWithToken(const Request &request, const Form &form, const QDateTime &now);
    Response servePack(const QString &path) const;

    QString _name;
    QString _signingKey;
    WeeklyTerms _terms;
    qsizetype _tokenLength = 0;
    QMap<QString, Pupil> _pupils;
    QMap<int, SchoolBook> _books;
    QMap<QString, PupilRecord> _records;
    QHash<QByteArray, Token> _tokens;
};
