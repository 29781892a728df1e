#include "school/server/Misbehaviour.h"

#include "school/server/SchoolFiles.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

constexpr qint64 PIECE = 64 << 10;

/// Writes `count` copies of `byte`, or copies for ever, for as long as the other end reads, never more than a few
/// pieces ahead of it.
void pour(QTcpSocket *socket, char byte, std::optional<qint64> count)
{
    const auto left = std::make_shared<qint64>(count.value_or(-1));
    const auto pourSome = [socket, left, filler = QByteArray(PIECE, byte)] {
        while (*left != 0 && socket->bytesToWrite() < 4 * PIECE) {
            const qint64 size = *left < 0 ? PIECE : std::min(PIECE, *left);
            socket->write(filler.constData(), size);
            if (*left > 0) *left -= size;
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pourSome);
    pourSome();
}

QString typeOf(const QHttpServerRequest &request)
{
    const QUrlQuery form(request.method() == QHttpServerRequest::Method::Post ? QString::fromUtf8(request.body())
                                                                              : request.url().query());
    return form.queryItemValue("type");
}

} // namespace

Misbehaviour::Padding Misbehaviour::Padding::parse(const QString &text)
{
    const qsizetype equals = text.indexOf('=');
    Padding padding{equals < 0 ? QString() : text.left(equals), std::nullopt};
    const QString count = text.mid(equals + 1);
    padding.chunked = count == "chunked";
    if (count == "endless" || padding.chunked) return padding;
    bool isCount = false;
    padding.blanks = count.toLongLong(&isCount);
    if (!isCount || *padding.blanks < 0)
        throw SetupError(text + " is not [COMMAND=]COUNT, [COMMAND=]endless or [COMMAND=]chunked");
    return padding;
}

bool Misbehaviour::Padding::matches(const QHttpServerRequest &request) const
{
    return command.isEmpty() || request.url().fileName() == command || typeOf(request) == command;
}

Misbehaviour::Stretch Misbehaviour::Stretch::parse(const QString &text)
{
    const qsizetype dot = text.indexOf('.');
    const qsizetype equals = text.indexOf('=', dot);
    bool isLength = false;
    const Stretch stretch{text.left(dot), text.mid(dot + 1, equals - dot - 1),
                          text.mid(equals + 1).toLongLong(&isLength)};
    if (dot <= 0 || equals < 0 || stretch.field.isEmpty() || !isLength || stretch.length < 0)
        throw SetupError(text + " is not COMMAND.FIELD=LENGTH");
    return stretch;
}

bool Misbehaviour::Stretch::matches(const QHttpServerRequest &request) const
{
    return request.url().fileName() == command || typeOf(request) == command;
}

QByteArray Misbehaviour::Stretch::apply(const QByteArray &answer) const
{
    QJsonObject object = QJsonDocument::fromJson(answer).object();
    if (!object["resp_data"].isObject()) return answer;
    QJsonObject data = object["resp_data"].toObject();
    data[field] = QString(length, '0');
    object["resp_data"] = data;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Misbehaviour::Crowd Misbehaviour::Crowd::parse(const QString &text)
{
    const qsizetype equals = text.indexOf('=');
    const QStringList names = text.left(equals).split('.');
    bool isCount = false;
    const qint64 count = text.mid(equals + 1).toLongLong(&isCount);
    if (equals < 0 || names.size() != 3 || names.contains(QString()) || !isCount || count < 1)
        throw SetupError(text + " is not COMMAND.LIST.FIELD=COUNT");
    return {names[0], names[1], names[2], count};
}

bool Misbehaviour::Crowd::matches(const QHttpServerRequest &request) const
{
    return request.url().fileName() == command || typeOf(request) == command;
}

QByteArray Misbehaviour::Crowd::apply(const QByteArray &answer) const
{
    QJsonObject object = QJsonDocument::fromJson(answer).object();
    const bool isText = object[list].isString();
    const QJsonArray items =
        isText ? QJsonDocument::fromJson(object[list].toString().toUtf8()).array() : object[list].toArray();
    if (items.isEmpty() || !items.first().isObject()) return answer;

    QJsonObject item = items.first().toObject();
    const qint64 first = item[field].toInteger();
    QJsonArray crowd;
    for (qint64 copy = 0; copy < count; ++copy) {
        item[field] = first + copy;
        crowd.append(item);
    }
    if (isText)
        object[list] = QString::fromUtf8(QJsonDocument(crowd).toJson(QJsonDocument::Compact));
    else
        object[list] = crowd;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Misbehaviour::Pace Misbehaviour::Pace::parse(const QString &text)
{
    const QStringList parts = text.split('/');
    bool isBytes = false;
    bool isInterval = false;
    const Pace pace{parts.value(0).toLongLong(&isBytes), std::chrono::milliseconds(parts.value(1).toInt(&isInterval))};
    if (parts.size() != 2 || !isBytes || !isInterval || pace.bytes <= 0 || pace.interval.count() <= 0)
        throw SetupError(text + " is not BYTES/MILLISECONDS");
    return pace;
}

namespace Misbehave {

void sendPadded(QHttpServerResponder &responder, int status, const QByteArray &contentType, const QByteArray &body,
                const Misbehaviour::Padding &padding)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(status));
    responder.writeHeader("Content-Type", contentType);
    // Without a length, the body runs until the connection closes, which the server never does.
    if (padding.blanks) responder.writeHeader("Content-Length", QByteArray::number(body.size() + *padding.blanks));
    if (padding.chunked) responder.writeHeader("Transfer-Encoding", "chunked");
    responder.writeBody(padding.chunked ? "7fffffffffffffff\r\n" + body : body);
    pour(responder.socket(), ' ', padding.blanks);
}

void sendAtPace(QHttpServerResponder &responder, const QByteArray &contentType, const QByteArray &body,
                Misbehaviour::Pace pace)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
    responder.writeHeaders({{"Content-Type", contentType}, {"Content-Length", QByteArray::number(body.size())}});
    responder.writeBody(QByteArray());

    QTcpSocket *socket = responder.socket();
    // The socket's child, so that it goes when the other end hangs up.
    auto *timer = new QTimer(socket);
    const auto sent = std::make_shared<qint64>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body, pace] {
        const QByteArray piece = body.mid(*sent, pace.bytes);
        socket->write(piece);
        *sent += piece.size();
        if (*sent == body.size()) timer->stop();
    });
    timer->start(pace.interval);
}

} // namespace Misbehave
