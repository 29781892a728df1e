#include "lexorin/webservice/ServerAnswer.h"

#include "lexorin/webservice/Wire.h"

#include <QJsonDocument>

namespace {

constexpr std::pair<QStringView, ResultCode> CODES[] = {
    {u"OK", ResultCode::Ok},
    {u"NO DATA", ResultCode::NoData},
    {u"FAILED", ResultCode::Failed},
    {u"ERROR", ResultCode::Error},
    {u"DISABLE", ResultCode::Disable},
    {u"VER OLD", ResultCode::VerOld},
    {u"TOKEN EXPIRE", ResultCode::TokenRejected},
    {u"NO TOKEN", ResultCode::TokenRejected},
    {u"TOKEN ERROR", ResultCode::TokenRejected},
};

ResultCode codeNamed(const QString &name)
{
    for (const auto &[word, code] : CODES)
        if (word == name) return code;
    return ResultCode::Unknown;
}

} // namespace

std::optional<ServerAnswer> ServerAnswer::parse(const QByteArray &body)
{
    // Built, a crowd of small values takes many times the bytes that it came in.
    if (!Wire::holdsAtMost(body, Wire::Most::ANSWER_VALUES)) return std::nullopt;
    // An object in plain UTF-8, as nearly every answer is, is read where it lies; the rest goes the way that copies it.
    if (const QJsonDocument document = QJsonDocument::fromJson(body); document.isObject()) {
        const QJsonObject object = document.object();
        return ServerAnswer{codeNamed(object["resp_code"].toString()), object};
    }

    QString text = QString::fromUtf8(body);
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    const QJsonValue value = Wire::parse(text);
    if (Wire::isAbsent(value)) return std::nullopt;
    return ServerAnswer{codeNamed(value["resp_code"].toString()), value.toObject()};
}

std::optional<QJsonValue> ServerAnswer::data() const
{
    const QJsonValue data = fields["resp_data"];
    if (Wire::isAbsent(data) || (data.isString() && data.toString().isEmpty())) return std::nullopt;
    return data;
}
