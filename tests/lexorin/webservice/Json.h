#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ostream>

/// An object or an array, written with single quotes for ease of reading.
inline QJsonValue json(QString text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.replace('\'', '"').toUtf8());
    if (document.isNull()) qFatal("Not JSON: %s", qPrintable(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

inline void PrintTo(const QJsonValue &value, std::ostream *out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
}
