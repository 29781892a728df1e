#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

/// Requests spelt out by hand, so that the school is tested without the game's client.
namespace SchoolRequests {

constexpr auto SIGNING_KEY = "Abc12345";
/// Amy's password, "p+w &蘋", needs every kind of escape. The signature was worked out with md5sum.
constexpr auto PASSWORD = "p+w &蘋";
const QByteArray AMY_SIGNS_IN = "account=amy&pwd=p%2Bw+%26%E8%98%8B&os=ios&ver=1.0.0&deviceid=D1&t=1&trycount=0"
                                "&sign=47455e3a89c84772fd677f9339a86b8d";

inline QByteArray form(const QByteArray &type, const QByteArray &data, int stamp = 1)
{
    return "type=" + type + "&data=" + data.toPercentEncoding() + "&t=" + QByteArray::number(stamp) + "&trycount=0";
}

inline QJsonValue parse(const QByteArray &json)
{
    return QJsonDocument::fromJson('[' + json + ']')[0];
}

} // namespace SchoolRequests
