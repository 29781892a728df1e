#pragma once

#include "school/rules/School.h"
#include "school/server/Misbehaviour.h"

#include <QHttpServer>

/// Puts a `School` on loopback and keeps its records in a file. Nothing is confirmed before it is on disk.
class SchoolServer {
public:
    /// Throws `SetupError` when the records file is there but unreadable, or the port is taken. With `endlessPacks`,
    /// a pack's body never ends, as behind a proxy that has gone wrong: a trial of the client's limits, as is each
    /// `misbehaviour`.
    SchoolServer(School school, QString recordsFile, quint16 port, bool endlessPacks = false,
                 Misbehaviour misbehaviour = {});

    QUrl apiUrl() const { return _origin.resolved(QUrl(School::API_PATH)); }

private:
    void loadRecords();
    bool saveRecords();
    void serve(const QHttpServerRequest &request, QHttpServerResponder &responder);
    /// Whether a misbehaviour has taken the answer over.
    bool misbehave(const QHttpServerRequest &request, const School::Response &response,
                   QHttpServerResponder &responder) const;

    School _school;
    QString _recordsFile;
    QJsonObject _savedRecords;
    QUrl _origin;
    bool _endlessPacks;
    Misbehaviour _misbehaviour;
    QHttpServer _http;
};
