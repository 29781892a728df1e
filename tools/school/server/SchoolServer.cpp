/*
 * Answers HTTP requests on loopback from a `School`. Whatever the path, a request reaches `serve`,
 * which gets the answer from the school, saves the records after a POST, and then lets the
 * configured misbehaviours change the body or take over the sending. `_savedRecords` mirrors the
 * file on disk, so that unchanged records cost no write.
 */
#include "school/server/SchoolServer.h"

#include "school/server/SchoolFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSaveFile>
#include <QTcpSocket>

namespace {

/// Writes filler for as long as the other end takes it, never more than a few pieces ahead.
void pourForEver(QTcpSocket *socket)
{
    static const QByteArray filler(64 << 10, 'z');
    const auto pour = [socket] {
        // Tops the queue up to 4 * 65536 = 262144 bytes. Each `bytesWritten` calls this again, so
        // memory stays bounded however slowly the other end reads.
        while (socket->bytesToWrite() < 4 * filler.size())
            socket->write(filler);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pour);
    pour();
}

} // namespace

SchoolServer::SchoolServer(School school, QString recordsFile, quint16 port, bool endlessPacks,
                           Misbehaviour misbehaviour)
    : _school(std::move(school)), _recordsFile(std::move(recordsFile)), _endlessPacks(endlessPacks),
      _misbehaviour(std::move(misbehaviour))
{
    // Comes before listening, so a damaged file stops the start before a request can be answered
    // from empty records.
    loadRecords();
    // The school does its own routing.
    _http.setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) { serve(request, responder); });

    // Port 0 lets the system choose, so `_origin` is made from the port that `listen` returns; a
    // returned 0 means failure.
    const quint16 boundPort = _http.listen(QHostAddress::LocalHost, port);
    if (boundPort == 0) throw SetupError(QString("cannot listen on port %1").arg(port));
    _origin = QString("http://127.0.0.1:%1").arg(boundPort);
}

void SchoolServer::loadRecords()
{
    if (!QFile::exists(_recordsFile)) return;
    const QJsonDocument document = QJsonDocument::fromJson(SchoolFiles::read(_recordsFile));
    if (!document.isObject()) throw SetupError(_recordsFile + " is damaged; move it away to start afresh");
    _savedRecords = document.object();
    _school.restoreRecords(_savedRecords);
}

bool SchoolServer::saveRecords()
{
    const QJsonObject records = _school.saveRecords();
    // Counts as success, since the file already holds these records.
    if (records == _savedRecords) return true;

    // `QSaveFile` writes to a temporary file and puts it in place on `commit`, so a failure at any
    // step leaves the former records whole.
    QSaveFile file(_recordsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(records).toJson()) < 0 || !file.commit()) {
        qWarning("Cannot write %s: %s", qPrintable(_recordsFile), qPrintable(file.errorString()));
        return false;
    }
    // Set after the commit alone. After a failure the old value stays, so the next POST still sees
    // a difference and tries again.
    _savedRecords = records;
    return true;
}

bool SchoolServer::misbehave(const QHttpServerRequest &request, const School::Response &response,
                             QHttpServerResponder &responder) const
{
    // A prefix test, so that a type with parameters, such as "application/json; charset=utf-8",
    // counts too.
    const bool isAnswer = response.contentType.startsWith("application/json");
    const auto &padding = _misbehaviour.paddedAnswers;
    if (isAnswer && padding && padding->matches(request)) {
        Misbehave::sendPadded(responder, response.status, response.contentType, response.body, *padding);
        return true;
    }
    const bool isPack = response.status == 200 && response.contentType == "application/zip";
    if (isPack && _misbehaviour.packPace) {
        Misbehave::sendAtPace(responder, response.contentType, response.body, *_misbehaviour.packPace);
        return true;
    }
    return false;
}

void SchoolServer::serve(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    using Method = QHttpServerRequest::Method;
    // The enum's key for a GET is "Get", which becomes the "GET" of the protocol.
    const QByteArray method = QByteArray(QMetaEnum::fromType<Method>().valueToKey(int(request.method()))).toUpper();
    // Packs are offered under the name that the pupil reached the school by, which only a proxy may know.
    QUrl url = request.url().adjusted(QUrl::RemoveUserInfo);
    if (url.host().isEmpty())
        url = _origin.resolved(url.adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    else
        url.setScheme("http");

    School::Response response =
        _school.handle({method, url, request.value("Authorization"), request.body()}, QDateTime::currentDateTime());
    if (request.method() == Method::Post && !saveRecords()) response = {503, "text/plain", "Cannot keep records\n"};
    // Stretching comes before crowding, so the list is copied from the stretched body. Both
    // precede the sending, where the length is counted from the final body.
    if (const auto &stretch = _misbehaviour.stretchedField; stretch && stretch->matches(request))
        response.body = stretch->apply(response.body);
    if (const auto &crowd = _misbehaviour.crowdedList; crowd && crowd->matches(request))
        response.body = crowd->apply(response.body);

    const bool isPack = response.status == 200 && response.contentType == "application/zip";
    if (_endlessPacks && isPack && request.method() == Method::Get) {
        // No length, so the body runs until the connection closes, which the server never does.
        responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        responder.writeHeaders({{"Content-Type", response.contentType}});
        // The empty body ends the headers, so that what is then written straight to the socket is
        // read as body.
        responder.writeBody(QByteArray());
        return pourForEver(responder.socket());
    }
    // An answer to HEAD has no body to pad or slow down.
    if (request.method() != Method::Head && misbehave(request, response, responder)) return;

    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    responder.writeHeaders(
        {{"Content-Type", response.contentType}, {"Content-Length", QByteArray::number(response.body.size())}});
    // HEAD gets the length that the full body would have, but no body.
    responder.writeBody(request.method() == Method::Head ? QByteArray() : response.body);
}
