/*
 * Checks how a table row hands out its cells as raw value, text, number or integer, and how rows
 * are packed into bytes and unpacked again. Unpacking gives an optional list, which is empty when
 * the block is damaged.
 */
#include "lexorin/ini/TableRow.h"

#include "support/Printers.h"

namespace {

TEST(TableRow, CellsStayTextOrNumber)
{
    // Text such as "007" keeps its zeros as text yet reads as the number 7, and 0.1 + 0.2 needs
    // all 17 digits to survive as text.
    const TableRow row{{"text", "007"}, {"number", 1234567.0}, {"real", 0.1 + 0.2}, {"word", "貓ÿ"}, {"empty", ""}};
    const struct {
        const char *column;
        QJsonValue cell;
        const char *text;
        std::optional<double> number;
    } cases[] = {
        {"text", "007", "007", 7},
        {"number", 1234567, "1234567", 1234567},
        {"real", 0.1 + 0.2, "0.30000000000000004", 0.1 + 0.2},
        {"word", "貓ÿ", "貓ÿ", {}},
        {"empty", "", "", {}},
        {"absent", QJsonValue::Undefined, "", {}},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.column);
        EXPECT_TRUE(row.cell(expected.column) == expected.cell);
        EXPECT_EQ(row.has(expected.column), !expected.cell.isUndefined());
        EXPECT_EQ(row.text(expected.column), expected.text);
        EXPECT_EQ(row.number(expected.column), expected.number);
        // The integer is the number cut to its whole part, so 0.30000000000000004 gives 0, as do
        // cells without a number.
        EXPECT_EQ(row.integer(expected.column), int(expected.number.value_or(0)));
    }
}

TEST(TableRow, OfTwoColumnsWithOneNameTheLaterCountsWhereTheRowReachesIt)
{
    const TableRow twins({"Word", "Unit", "Word"}, {"cat", 1, "dog"});
    EXPECT_EQ(twins.text("Word"), "dog");
    EXPECT_EQ(twins.integer("Unit"), 1);
    EXPECT_EQ(TableRow({"Word", "Word"}, {"cat"}).text("Word"), "cat");

    // A stored block whose rows are shorter or longer than its header.
    const QByteArray header = "\xfdWord\xffUnit\xffWord\xff\xfe";
    // Each cell starts with t for text or n for number and ends in \xff; \xfe closes the row. The
    // third row's cells are "a", 3, "b" and "c": "b" falls under the second Word column and wins,
    // while "c" lies past the header and is dropped.
    const auto rows = TableRow::unpack(header + "tcat\xffn2\xff\xfe" + "tcat\xff\xfe" + "ta\xffn3\xfftb\xfftc\xff\xfe");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->at(0).text("Word"), "cat");
    EXPECT_EQ(rows->at(0).integer("Unit"), 2);
    EXPECT_FALSE(rows->at(1).has("Unit"));
    EXPECT_EQ(rows->at(2).text("Word"), "b");
    EXPECT_FALSE(rows->at(2).has("Extra"));
}

TEST(TableRow, ACutOrMangledBlockIsRefused)
{
    const QByteArray block = TableRow::pack({{{"a", 1}}, {{"a", "two"}}});
    EXPECT_EQ(TableRow::unpack(QByteArray(block.constData(), block.size())).value().last().text("a"), "two");
    // Losing the end of the block or, on the next line, its opening byte must each be enough for
    // refusal.
    EXPECT_FALSE(TableRow::unpack(block.chopped(2)));
    EXPECT_FALSE(TableRow::unpack(block.sliced(1)));
}

} // namespace
