#include "school/rules/School.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

#include <cmath>
#include <numeric>

namespace {

constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;

QString tagOf(const QString &path, const QByteArray &zip)
{
    return QCryptographicHash::hash(path.toUtf8() + zip, QCryptographicHash::Md5).toHex().left(8);
}

QString tablePath(int book)
{
    return QString("/packs/Book%1-tables.zip").arg(book);
}

QString mediaPath(int book)
{
    return QString("/packs/Book%1-media.zip").arg(book);
}

/// The game shows the sum of these unrounded, and halves add up without a tail of digits.
double megabytesInHalves(qsizetype bytes)
{
    return std::ceil(double(bytes) / 500'000) / 2;
}

QJsonObject describe(const SchoolBook &book, const QUrl &server)
{
    return {{"level_indx", book.id},
            {"json_crc32", book.tableTag()},
            {"json_url", server.resolved(QUrl(tablePath(book.id))).toString()},
            {"media_crc32", book.mediaTag()},
            {"media_url", server.resolved(QUrl(mediaPath(book.id))).toString()},
            {"media_size", megabytesInHalves(book.mediaPack.size())}};
}

PupilCommands::Form formOf(const School::Request &request)
{
    QString encoded =
        request.method == "POST" ? QString::fromUtf8(request.body) : request.url.query(QUrl::FullyEncoded);
    PupilCommands::Form form;
    for (const auto &[name, value] : QUrlQuery(encoded.replace('+', "%20")).queryItems(QUrl::FullyDecoded))
        form[name] = value;
    return form;
}

QString signatureOf(const PupilCommands::Form &form, QString signedText)
{
    for (const QString name : {"account", "pwd", "os", "ver", "deviceid"})
        signedText += '&' + name + '=' + form[name];
    return QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Md5).toHex();
}

QJsonObject code(const QString &code)
{
    return {{"resp_code", code}};
}

School::Response json(const QJsonObject &answer, int status = 200)
{
    return {status, "application/json; charset=utf-8", QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

School::Response notFound()
{
    return {NOT_FOUND, "text/plain", "Not found\n"};
}

} // namespace

QString SchoolBook::tableTag() const
{
    return tagOf(tablePath(id), tablePack);
}

QString SchoolBook::mediaTag() const
{
    return tagOf(mediaPath(id), mediaPack);
}

School::Response School::handle(const Request &request, const QDateTime &now)
{
    if (request.url.adjusted(QUrl::RemoveFilename).path() != API_PATH)
        return request.method == "GET" || request.method == "HEAD" ? servePack(request.url.path()) : notFound();

    const Form form = formOf(request);
    const QString resource = request.url.fileName();
    if (request.method == "POST" && resource == "Login") return json(logIn(form, request.url, now));
    if (request.method == "POST" && resource == "Auth") return json(authenticate(form, now));
    return runWithToken(request, form, now);
}

QJsonObject School::authenticate(const Form &form, const QDateTime &now)
{
    if (form["sign"] != signatureOf(form, _signingKey)) return code("ERROR");
    const auto pupil = _pupils.constFind(form["account"]);
    if (pupil == _pupils.cend() || pupil->password != form["pwd"]) return code("FAILED");
    if (pupil->disabled) return code("DISABLE");

    const QString unique = QUuid::createUuid().toString(QUuid::Id128);
    const QString token = unique.repeated(_tokenLength / unique.size() + 1).left(std::max(_tokenLength, unique.size()));
    _tokens[token.toLatin1()] = {pupil->account, now.addDuration(TOKEN_LIFE)};
    return {{"resp_code", "OK"}, {"token", token}};
}

QJsonObject School::logIn(const Form &form, const QUrl &url, const QDateTime &now)
{
    QJsonObject answer = authenticate(form, now);
    if (!answer.contains("token")) return answer;

    const Pupil pupil = _pupils.value(form["account"]);
    QJsonArray books;
    for (const int id : pupil.books.value_or(_books.keys()))
        if (_books.contains(id)) books << describe(_books[id], url);

    answer["result"] = books;
    answer["info"] =
        QJsonObject{{"school_name", _name}, {"stu_cht_name", pupil.chineseName}, {"stu_eng_name", pupil.englishName}};
    return answer;
}

School::Response School::runWithToken(const Request &request, const Form &form, const QDateTime &now)
{
    // HTTP drops the blank after an empty bearer.
    const QByteArrayList words = request.authorization.trimmed().split(' ');
    if (words.size() != 2 || words.first() != "Bearer") return json(code("NO TOKEN"), UNAUTHORIZED);
    const auto token = _tokens.constFind(words.last());
    if (token == _tokens.cend()) return json(code("TOKEN ERROR"), UNAUTHORIZED);
    if (now >= token->expiry) return json(code("TOKEN EXPIRE"), UNAUTHORIZED);
    if (_pupils[token->account].disabled) return json(code("DISABLE"));

    const auto answer =
        PupilCommands::run(request.method, request.url.fileName(), form, _terms, _records[token->account]);
    return answer ? json(*answer) : notFound();
}

School::Response School::servePack(const QString &path) const
{
    for (const SchoolBook &book : _books) {
        if (path == tablePath(book.id)) return {.contentType = "application/zip", .body = book.tablePack};
        if (path == mediaPath(book.id)) return {.contentType = "application/zip", .body = book.mediaPack};
    }
    return notFound();
}

void School::expireTokens()
{
    for (Token &token : _tokens)
        token.expiry = QDateTime::fromSecsSinceEpoch(0);
}

int School::usageSeconds(const QString &account) const
{
    const QMap<QString, int> byDate = record(account).usageSeconds;
    return std::accumulate(byDate.begin(), byDate.end(), 0);
}

QJsonObject School::saveRecords() const
{
    QJsonObject saved;
    for (const auto &[account, record] : _records.asKeyValueRange())
        saved[account] = record.toJson();
    return saved;
}

void School::restoreRecords(const QJsonObject &saved)
{
    for (const QString &account : saved.keys())
        _records[account] = PupilRecord::fromJson(saved[account].toObject());
}
