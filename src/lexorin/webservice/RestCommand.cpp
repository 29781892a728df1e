/*
 * Translates a command into the HTTP request that the school's API expects. A table gives each
 * command its path, its optional type and its kind, and the kind decides the rest: whether the
 * request is signed or carries a token, whether it has a payload, and whether the variables travel
 * in the URL or in the body. The same table answers signsIn() and mayFindNoData() for the other
 * classes.
 */
#include "lexorin/webservice/RestCommand.h"

#include <QCryptographicHash>

namespace {

enum class Kind { SignIn, Upload, Read, Task };

struct CommandRow {
    RestCommand command;
    Kind kind;
    const char *path;
    // Null leaves the variable "type" out of the request.
    const char *type = nullptr;
};

// A new command needs a row here, because rowOf() counts on finding one. The Post and Get forms of
// a record share path and type and differ in their kind.
constexpr CommandRow COMMANDS[] = {
    {RestCommand::Login, Kind::SignIn, "Login"},
    {RestCommand::Auth, Kind::SignIn, "Auth"},
    {RestCommand::LevelOverviewPost, Kind::Upload, "UsageRecord", "LevelOverview"},
    {RestCommand::LevelOverviewGet, Kind::Read, "UsageRecord", "LevelOverview"},
    {RestCommand::LevelDetailPost, Kind::Upload, "UsageRecord", "LevelDetail"},
    {RestCommand::LevelDetailGet, Kind::Read, "UsageRecord", "LevelDetail"},
    {RestCommand::UsageTime, Kind::Upload, "UsageTime"},
    {RestCommand::UsageHistory, Kind::Upload, "UsageHistory"},
    {RestCommand::WeekTableGet, Kind::Task, "Task", "getWeekTable"},
    {RestCommand::DailyLoginPost, Kind::Task, "Task", "login"},
    {RestCommand::UpdateWeekTaskPost, Kind::Task, "Task", "updateWeekTask"},
    {RestCommand::FinishWeeklyPost, Kind::Task, "Task", "finishWeekTask"},
};

const CommandRow &rowOf(RestCommand command)
{
    return *std::ranges::find(COMMANDS, command, &CommandRow::command);
}

using Variables = QList<std::pair<QByteArray, QByteArray>>;

// The order of the list is part of the signature. The digest covers the key and then
// "&account=...&pwd=..." and so on, with the values as they are before percent-encoding; "sign" is
// added afterwards and so does not cover itself.
Variables signedVariables(const ClientIdentity &client, const Credentials &credentials)
{
    Variables variables{{"account", credentials.account.toUtf8()},
                        {"pwd", credentials.pwd.toUtf8()},
                        {"os", client.os.toUtf8()},
                        {"ver", client.ver.toUtf8()},
                        {"deviceid", client.deviceID.toUtf8()}};
    QByteArray signedText = client.signingKey.toUtf8();
    for (const auto &[name, value] : variables)
        signedText += '&' + name + '=' + value;
    variables.emplace_back("sign", QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex());
    return variables;
}

/// Not `QUrlQuery`, which leaves "+" as it is, for the server to read as a blank.
QByteArray formEncoded(const Variables &variables)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : variables)
        pairs += name + '=' + value.toPercentEncoding();
    return pairs.join('&');
}

} // namespace

bool signsIn(RestCommand command)
{
    return rowOf(command).kind == Kind::SignIn;
}

// True for the kinds that ask for something. A sign-in or an upload is not among them.
bool mayFindNoData(RestCommand command)
{
    const Kind kind = rowOf(command).kind;
    return kind == Kind::Read || kind == Kind::Task;
}

HttpRequest buildHttpRequest(RestCommand command, const ClientIdentity &client, const RestAttempt &attempt)
{
    const CommandRow &row = rowOf(command);

    Variables variables;
    if (row.type) variables.emplace_back("type", row.type);
    if (row.kind == Kind::SignIn)
        variables += signedVariables(client, attempt.credentials);
    else if (row.kind != Kind::Read)
        variables.emplace_back("data", attempt.data);
    // Added after the signing, so a resend can change its try count while the signature stays the
    // same.
    variables.emplace_back("t", QByteArray::number(attempt.t));
    variables.emplace_back("trycount", QByteArray::number(attempt.trycount));

    HttpRequest request;
    // The path has no leading slash, so serviceDomain has to bring the one between them.
    request.url = QUrl(client.serviceDomain + row.path);
    request.headers.emplace_back("charset", "utf-8");
    // A sign-in proves itself with the signed credentials instead, as it is what fetches the
    // token.
    if (row.kind != Kind::SignIn) request.headers.emplace_back("Authorization", "Bearer " + attempt.token.toUtf8());
    if (row.kind == Kind::Read) {
        // A read has its variables in the URL, as in
        // "UsageRecord?type=LevelOverview&t=...&trycount=0". The encoded text is plain ASCII, so
        // the conversion loses nothing.
        request.url.setQuery(QString::fromLatin1(formEncoded(variables)));
    } else {
        request.method = HttpRequest::Method::Post;
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = formEncoded(variables);
    }
    return request;
}
