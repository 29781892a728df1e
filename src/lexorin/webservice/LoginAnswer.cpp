/*
 * Turns the JSON of a log-in and of the two record reads into typed lists and checks their sizes
 * on the way. The log-in's books are taken strictly, as one without an id fails the whole answer,
 * while a record row without its ids is left out. Both record reads share parseRows(), which gets
 * the row converter and the largest row count as arguments.
 */
#include "lexorin/webservice/LoginAnswer.h"

#include "common/utils/StringUtil.h"
#include "lexorin/webservice/Wire.h"

#include <QJsonArray>

namespace {

// The id alone decides whether there is an item; a media size that cannot be read becomes 0.
std::optional<LoginBookItem> bookItem(const QJsonValue &book)
{
    const auto id = Wire::id(book["level_indx"]);
    if (!id) return std::nullopt;
    return LoginBookItem{*id,
                         Wire::text(book["json_crc32"], Wire::Longest::TAG),
                         Wire::within(StringUtil::trim(book["json_url"].toString()), Wire::Longest::URL),
                         Wire::text(book["media_crc32"], Wire::Longest::TAG),
                         Wire::within(StringUtil::trim(book["media_url"].toString()), Wire::Longest::URL),
                         Wire::number(book["media_size"]).value_or(0)};
}

std::optional<LevelOverviewItem> overviewItem(const QJsonValue &row)
{
    const auto book = Wire::id(row["level_indx"]);
    if (!book) return std::nullopt;
    return LevelOverviewItem{*book, Wire::number(row["level_data"]).value_or(0)};
}

std::optional<LevelDetailItem> detailItem(const QJsonValue &row)
{
    const auto book = Wire::id(row["level_indx"]);
    const auto level = Wire::id(row["game_indx"]);
    if (!book || !level) return std::nullopt;
    return LevelDetailItem{*book, *level, Wire::number(row["score"]).value_or(0),
                           Wire::number(row["rate"]).value_or(0)};
}

// Fails as a whole when the text is no array, has more than `most` rows or holds an element that
// is not an object.
template <class Item>
std::optional<QList<Item>> parseRows(const QJsonValue &data, std::optional<Item> (*toItem)(const QJsonValue &),
                                     qsizetype most)
{
    const QString text = data.toString();
    // Checked on the raw text, so that an oversized answer is turned down before it is parsed.
    if (!Wire::holdsAtMost(text, 1 + most * Wire::Most::VALUES_PER_ITEM)) return std::nullopt;
    const QJsonValue rows = Wire::parse(text);
    if (!rows.isArray() || rows.toArray().size() > most) return std::nullopt;
    QList<Item> items;
    for (const QJsonValue row : rows.toArray()) {
        if (!row.isObject()) return std::nullopt;
        // A missing id costs that row alone: of three rows whose second names no book, two are
        // returned.
        if (const auto item = toItem(row)) items.append(*item);
    }
    return items;
}

} // namespace

std::optional<LoginAnswer> LoginAnswer::parse(const QJsonObject &answer)
{
    const QJsonValue info = answer["info"];
    const QJsonValue books = answer["result"];
    // A missing key reads as an undefined value, which is neither an object nor an array, so it
    // fails here too.
    if (!info.isObject() || !books.isArray() || books.toArray().size() > Wire::Most::BOOKS) return std::nullopt;

    LoginAnswer parsed;
    const auto name = [&](const char *key) { return Wire::text(info[key], Wire::Longest::NAME); };
    parsed.info = {name("school_name"), name("stu_cht_name"), name("stu_eng_name")};
    for (const QJsonValue book : books.toArray()) {
        const auto item = bookItem(book);
        if (!item) return std::nullopt;
        parsed.result.append(*item);
    }
    return parsed;
}

std::optional<QList<LevelOverviewItem>> parseLevelOverview(const QJsonValue &data)
{
    return parseRows(data, overviewItem, Wire::Most::BOOKS);
}

std::optional<QList<LevelDetailItem>> parseLevelDetail(const QJsonValue &data)
{
    return parseRows(data, detailItem, Wire::Most::DETAIL_ROWS);
}
