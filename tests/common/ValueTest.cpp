/*
 * Checks conversions and comparisons of variants that follow JavaScript's rules, then the null
 * test and stack trace reader built for the same kind of values. The tables pair each input with
 * its expected text, number or equality.
 */
#include "common/utils/Value.h"
#include "common/utils/AssertUtil.h"
#include "support/Printers.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// An invalid variant plays undefined, while one holding a null pointer plays null; several cases
// depend on the difference.
const QVariant UNDEFINED;
const QVariant NULL_VALUE = QVariant::fromValue(nullptr);

} // namespace

TEST(Value, NumbersGetTheShortestTextThatReadsBack)
{
    // Exponents appear from 1e21 upwards and below 1e-6, and negative zero loses its sign. Null
    // reads "null" alone but leaves a gap inside a list.
    const std::pair<QVariant, QString> cases[] = {
        {12, "12"},
        {-5.0, "-5"},
        {12.5, "12.5"},
        {35.2 + 10.1, "45.300000000000004"},
        {-0.0, "0"},
        {1e6, "1000000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {1e21, "1e+21"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {-1.5e-10, "-1.5e-10"},
        {qQNaN(), "NaN"},
        {-qInf(), "-Infinity"},
        {true, "true"},
        {NULL_VALUE, "null"},
        {UNDEFINED, "undefined"},
        {QVariantList{1, NULL_VALUE, "a"}, "1,,a"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(Value::text(value), text);
}

TEST(Value, TextsAreReadAsDecimalNumbers)
{
    struct Case {
        QVariant value;
        double number;
        int integer;
    };
    // Blank text is 0, a leading zero does not mean octal, and one foreign character makes the
    // whole text NaN. Integers are cut toward zero, so "-2.9" gives -2; values beyond the range of
    // int stop at its limits, and NaN becomes 0.
    const Case cases[] = {
        {"", 0, 0},          {" \t", 0, 0},           {" 012 ", 12, 12},           {"-2.9", -2.9, -2},
        {".5", 0.5, 0},      {"+1e2", 100, 100},      {"12px", qQNaN(), 0},        {"1,000", qQNaN(), 0},
        {"inf", qQNaN(), 0}, {1e300, 1e300, INT_MAX}, {-qInf(), -qInf(), INT_MIN}, {true, 1, 1},
        {NULL_VALUE, 0, 0},  {UNDEFINED, qQNaN(), 0},
    };
    for (const auto &[value, number, integer] : cases) {
        // NaN differs from itself, so a plain comparison would fail in the NaN cases.
        EXPECT_THAT(Value::number(value), testing::NanSensitiveDoubleEq(number)) << Value::text(value);
        EXPECT_EQ(Value::integer(value), integer) << Value::text(value);
    }
}

TEST(Value, OnlyLooseEqualityConverts)
{
    struct Case {
        QVariant a, b;
        bool loosely, strictly;
    };
    // Two texts are compared as texts, so "012" equals 12 but not "12". A bool converts to 1 or 0,
    // hence true equals "1" but not 2. Null loosely equals undefined, yet neither 0 nor an empty
    // text. No tolerance is given to rounding: 0.1 + 0.2 is not 0.3.
    const Case cases[] = {
        {12, 12.0, true, true},
        {"012", 12, true, false},
        {"012", "12", false, false},
        {"", 0, true, false},
        {true, "1", true, false},
        {true, 2, false, false},
        {NULL_VALUE, UNDEFINED, true, false},
        {NULL_VALUE, 0, false, false},
        {NULL_VALUE, QString(), false, false},
        {qQNaN(), qQNaN(), false, false},
        {0.1 + 0.2, 0.3, false, false},
    };
    for (const auto &[a, b, loosely, strictly] : cases) {
        SCOPED_TRACE(Value::text(a) + " and " + Value::text(b));
        EXPECT_EQ(Value::looselyEqual(a, b), loosely);
        // Swapping the sides must not change the answer.
        EXPECT_EQ(Value::looselyEqual(b, a), loosely);
        EXPECT_EQ(Value::strictlyEqual(a, b), strictly);
    }
}

TEST(AssertUtil, EmptyValuesAreNotNull)
{
    // Generic, so that `isNull` meets each value in its own type rather than wrapped in a variant.
    const auto nulls = [](const auto &...values) { return std::vector{AssertUtil::isNull(values)...}; };
    EXPECT_THAT(nulls(UNDEFINED, NULL_VALUE, QJsonValue(), QJsonObject().value("absent"), nullptr, QPointer<QObject>(),
                      std::unique_ptr<int>(), std::optional<int>(), std::function<void()>()),
                testing::Each(true));
    // Zero, false, NaN and empty containers are values. The last entry is a valid pointer to an
    // undefined variant, and the pointer is what counts.
    EXPECT_THAT(nulls(0, false, QString(), QByteArray(), std::optional(0), QJsonValue(0), QVariant(qQNaN()),
                      QVariant(QString()), QVariant(QVariantList()), &UNDEFINED),
                testing::Each(false));
}

TEST(AssertUtil, PlucksTheFirstFrameOfAStackTrace)
{
    // The first line is split into folder, file without extension, function and line number.
    // Missing parts stay empty between their commas, as in ",rules,,".
    const std::pair<QString, QString> cases[] = {
        {"accept@qrc:/qml/LoginView.qml:12\nonClicked@qrc:/qml/Button.qml:3", "qrc:/qml,LoginView,accept,12"},
        {"@rules.js", ",rules,,"},
        {"no frame here", "noStackTrace"},
        {{}, "noStackTrace"},
    };
    for (const auto &[stack, frame] : cases)
        EXPECT_EQ(AssertUtil::pluckStackTrace(stack), frame);
}
