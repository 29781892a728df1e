#pragma once

#include <QJsonObject>

#include <optional>

/// An answer's `resp_code`. The three codes that refuse a token are one; `Unknown` is any other code, or none.
enum class ResultCode { Ok, NoData, Failed, Error, Disable, VerOld, TokenRejected, Unknown };

/// The body of an answer.
struct ServerAnswer {
    ResultCode code = ResultCode::Unknown;
    QJsonObject fields;

    /// Nothing for a body that is not JSON, is JSON's null or holds more values than `Wire::Most::ANSWER_VALUES`.
    static std::optional<ServerAnswer> parse(const QByteArray &body);

    /// The answer's `resp_data`; nothing when it is absent, JSON's null or an empty text, all of which a school
    /// sends for "no data".
    std::optional<QJsonValue> data() const;
};
