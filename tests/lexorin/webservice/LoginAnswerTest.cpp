/*
 * Checks the size limits on what the school sends, at the limit and one past it. Generated answers
 * are serialized as they would arrive, pass through ServerAnswer, whose bound is on the values of
 * a whole answer, and only then reach LoginAnswer, which bounds the book list. The row lists of
 * the later reads go straight to their parsers as text.
 */
#include "lexorin/webservice/LoginAnswer.h"
#include "lexorin/webservice/ServerAnswer.h"
#include "lexorin/webservice/Wire.h"

#include "Json.h"
#include "support/Printers.h"

namespace {

/// `count` copies of `item`, each with `field` counting up from 1.
QJsonArray crowd(QJsonObject item, const QString &field, qsizetype count)
{
    QJsonArray items;
    for (qsizetype copy = 1; copy <= count; ++copy) {
        // item is a copy of its own, so overwriting the field here leaves the caller's object
        // alone. A count of 0 gives an empty array.
        item[field] = copy;
        items.append(item);
    }
    return items;
}

const QJsonObject BOOK = json("{'json_crc32':'5d41402a','json_url':'https://school.example/packs/Book1-tables.zip',"
                              "'media_crc32':'7d793037','media_url':'https://school.example/packs/Book1-media.zip',"
                              "'media_size':6.5}")
                             .toObject();

QJsonObject logInAnswer(qsizetype books)
{
    return {{"resp_code", "OK"},
            {"token", "t"},
            {"info", json("{'school_name':'s','stu_cht_name':'c','stu_eng_name':'e'}")},
            {"result", crowd(BOOK, "level_indx", books)}};
}

QJsonValue rowsText(const QJsonArray &rows)
{
    return QString::fromUtf8(Wire::serialize(rows));
}

TEST(LoginAnswer, BooksBeyondWhatASchoolHasAreAMalformedList)
{
    for (const auto &[books, isRead] : {std::pair{Wire::Most::BOOKS, true}, {Wire::Most::BOOKS + 1, false}}) {
        const auto answer = ServerAnswer::parse(Wire::serialize(logInAnswer(books)));
        ASSERT_TRUE(answer) << "an answer of a school with all its books fits " << books;
        const auto parsed = LoginAnswer::parse(answer->fields);
        // -1 stands for a refused list, so an answer that was cut down to the limit would fail as
        // well.
        EXPECT_EQ(parsed ? parsed->result.size() : -1, isRead ? books : -1);
    }
}

TEST(LoginAnswer, AnswerOfMoreValuesThanAnyOfASchoolIsNotRead)
{
    QJsonObject answer = logInAnswer(1);
    // The array alone has as many elements as an answer may have values, and each holds a number
    // besides, so the total is past the bound.
    answer["extra"] = crowd({}, "n", Wire::Most::ANSWER_VALUES);
    EXPECT_FALSE(ServerAnswer::parse(Wire::serialize(answer)));
    // Commas and brackets within texts are no values.
    answer["extra"] = QString(Wire::Most::ANSWER_VALUES, u',') + "[{\\\"";
    EXPECT_TRUE(ServerAnswer::parse(Wire::serialize(answer)));
}

TEST(LoginAnswer, RowsOfAReadBeyondTheirBoundAreAMalformedList)
{
    const QJsonObject overview = json("{'level_data':3}").toObject();
    const QJsonObject detail = json("{'level_indx':1,'score':1730,'rate':0.85}").toObject();
    const qsizetype books = Wire::Most::BOOKS;
    const qsizetype levels = Wire::Most::DETAIL_ROWS;
    EXPECT_EQ(parseLevelOverview(rowsText(crowd(overview, "level_indx", books)))->size(), books);
    EXPECT_FALSE(parseLevelOverview(rowsText(crowd(overview, "level_indx", books + 1))));
    EXPECT_EQ(parseLevelDetail(rowsText(crowd(detail, "game_indx", levels)))->size(), levels);
    EXPECT_FALSE(parseLevelDetail(rowsText(crowd(detail, "game_indx", levels + 1))));

    // A single row can be a crowd too, of values that are never read.
    QJsonObject padded = overview;
    padded["level_indx"] = 1;
    // The row count is 1 here, so only a check on the number of values can refuse this text.
    padded["notes"] = crowd({}, "n", books * Wire::Most::VALUES_PER_ITEM);
    EXPECT_FALSE(parseLevelOverview(rowsText({padded})));
}

} // namespace
