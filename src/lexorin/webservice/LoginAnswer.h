#pragma once

#include "lexorin/ini/RemoteData.h"

#include <QJsonObject>

struct StudentInfo {
    QString school_name;
    QString stu_cht_name;
    QString stu_eng_name;
};

/// A book that the account may use, with the version tag and the URL of each of its two packs.
struct LoginBookItem {
    /// The book id.
    int level_indx = 0;
    QString json_crc32;
    QString json_url;
    QString media_crc32;
    QString media_url;
    /// In MB.
    double media_size = 0;
};

/// What the server tells of a pupil whose log-in it accepts.
struct LoginAnswer {
    StudentInfo info;
    /// In the server's order.
    QList<LoginBookItem> result;

    /// Nothing when either part is missing, a book has no id or there are more than `Wire::Most::BOOKS`.
    static std::optional<LoginAnswer> parse(const QJsonObject &answer);
};

/// The rows of a record read's `resp_data`, which is a JSON text inside the JSON answer; nothing when that is not an
/// array of objects, or has more rows than `Wire::Most` allows. A row that names no book or level is passed over.
std::optional<QList<LevelOverviewItem>> parseLevelOverview(const QJsonValue &data);
std::optional<QList<LevelDetailItem>> parseLevelDetail(const QJsonValue &data);
