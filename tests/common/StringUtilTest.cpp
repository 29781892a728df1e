/*
 * Checks text helpers for trimming, replacing, formatting, recognising, sorting and matching. Most
 * cases are pairs handed to `expectTexts`, chosen at the edges: empty input, unusual spaces, and
 * texts that look like patterns but must be taken literally.
 */
#include "common/utils/StringUtil.h"
#include "common/utils/StringPatterns.h"
#include "support/Printers.h"

using namespace StringUtil;
using testing::ElementsAre;

namespace {

/// Each case is a result and the text expected of it.
void expectTexts(std::initializer_list<std::pair<QString, QString>> cases)
{
    int row = 0;
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, expected) << "row " << ++row;
}

} // namespace

TEST(StringUtil, TrimsOnlyTheFiveWhitespaceCharacters)
{
    // No-break and ideographic spaces and the vertical tab are kept. Trimming line breaks at the
    // start stops after the last leading break, so the indentation of the first real line
    // survives.
    expectTexts({
        {trim("  ab  c\t\r\n\f"), "ab  c"},
        {trim("\u3000a\u00a0 "), "\u3000a\u00a0"},
        {trim("\va"), "\va"},
        {trim("   "), ""},
        {trim({}), ""},
        {trimStartWrapline(" \n\r\n  a\nb"), "  a\nb"},
        {trimStartWrapline("  a\nb"), "  a\nb"},
        {trimEndWrapline("a\nb  \r\n \n"), "a\nb  "},
        {trimEndWrapline("a\nb "), "a\nb "},
    });
}

TEST(StringUtil, ReplacesAndRemovesLiterally)
{
    // Matches are taken from the left without overlap, so "aaa" becomes "ba". An empty search text
    // puts the replacement between characters. With the flag "i" alone, case is ignored but just
    // the first match goes: "xAya" gives "xya". Of several decimal points the first is kept.
    expectTexts({
        {replace("/a//b/", "/", "-"), "-a--b-"},
        {replace("aaa", "aa", "b"), "ba"},
        {replace("a.b", ".", ""), "ab"},
        {replace("abc", "", "-"), "a-b-c"},
        {remove("a.b.c", "."), "abc"},
        {remove("xAya", "a", "i"), "xya"},
        {remove("abc", "z", ""), "abc"},
        {removeSlice("ab-cd-ab", 6, 8), "-cd-ab"},
        {filterStringNumber("a1.2.3b"), "1.23"},
        {filterStringNumber("U12"), "12"},
    });
}

TEST(StringUtil, PrintfTakesItsFormFromTheFirstArgument)
{
    // Plain arguments go in turn into the first placeholder still in the text, whatever its
    // number: "{0}, {1}" becomes "{z}, {1}" and then "y, {1}". A list as first argument supplies
    // the values itself, and a map is searched by name regardless of case; a null there leaves the
    // text alone. `replaceString` instead goes by key or index, accepts three kinds of matching
    // brackets and does not replace inside inserted text.
    expectTexts({
        {StringUtil::printf("需額外下載 {0}MB", 35.2 + 10.1), "需額外下載 45.300000000000004MB"},
        {StringUtil::printf("{1} and {0}", "a", "b", "c"), "a and b"},
        {StringUtil::printf("{0}{0}", "\\1$&"), "\\1$&{0}"},
        {StringUtil::printf("{0}, {1}", "{z}", "y"), "y, {1}"},
        {StringUtil::printf("{{0}}", true), "{true}"},
        {StringUtil::printf("a{0}b", QString()), "ab"},
        {StringUtil::printf("{ 0 }{a-b}{c}", 1), "{ 0 }{a-b}1"},
        {StringUtil::printf("{x} {Y}", QVariantList{1, 2, 3}), "1 2"},
        {StringUtil::printf("{x} {y}", QStringList{"1"}, "2"), "1 {y}"},
        {StringUtil::printf("{Name}-{NAME}-{n}", QVariantMap{{"name", "Ann"}}), "Ann-Ann-{n}"},
        {StringUtil::printf("{0}", QVariant::fromValue(nullptr), 1), "{0}"},
        {StringUtil::printf("{0}"), "{0}"},
        {replaceString("(a) {b} [a] (a] {c}", QVariantMap{{"a", "{b}"}, {"b", 2}}), "{b} 2 {b} (a] {c}"},
        {replaceString("[1](0){2}{99999999999}", QVariantList{"x", "y"}), "yx{2}{99999999999}"},
    });
}

TEST(StringUtil, FillsToAWidthButNeverCuts)
{
    // The fill is added whole until the width is reached, so "7" filled to 4 with "ab" becomes
    // "abab7". An empty fill could never reach it and must leave the text unchanged.
    expectTexts({
        {convertFormatPrefixString(7, 2, "0"), "07"},
        {convertFormatPrefixString(123, 2, "0"), "123"},
        {convertFormatPrefixString(-5, 3, "0"), "0-5"},
        {convertFormatPrefixString("7", 4, "ab"), "abab7"},
        {convertFormatPrefixString("7", 4, ""), "7"},
        {convertFormatSuffixString(1.5, 5, "0"), "1.500"},
    });
}

TEST(StringUtil, RecognisesWordsAndNumbers)
{
    struct Case {
        bool (*test)(const QString &);
        QStringList yes, no;
    };
    // The words and numbers must span the entire text, even a final line break counting against
    // them, but one Chinese character anywhere is enough. Digits are ASCII digits.
    const Case cases[] = {
        {isEngWord, {"Koala"}, {"", "ice cream", "cat\n", "café"}},
        {isChineseWord, {"a貓"}, {"cat", "ㄇ"}},
        {isNum, {"12", "-.5", "+1.5E-3"}, {"", "1.", "1 ", "1e", "１"}},
        {convertToBoolean, {" TrUe\n"}, {"1", ""}},
        {isNullOrWhiteSpace, {"", " \t"}, {"\u3000"}},
    };
    for (const auto &[test, yes, no] : cases)
        for (const QString &text : yes + no)
            EXPECT_EQ(test(text), yes.contains(text)) << text;
}

TEST(StringUtil, SortsNumbersInsideTextsByValue)
{
    QStringList names{"U10", "10", "U9b", "B2", "9", "U9"};
    // `sort` needs a strict order, which the sign of the result supplies.
    std::ranges::sort(names, [](auto &a, auto &b) { return alphaNumericSort(a, b) < 0; });
    EXPECT_THAT(names, ElementsAre("9", "10", "B2", "U9", "U9b", "U10"));
    // The size of the result is the difference of the numbers, 12 - 2.
    EXPECT_EQ(alphaNumericSort("a12.9", "a2"), 10);
}

TEST(StringUtil, CollectsMatchesAndOutermostPairs)
{
    // The pattern could also match the empty text and the 3, but without a global option the first
    // match is the whole result.
    EXPECT_THAT(getMatch("12a3", QRegularExpression("\\d*")), ElementsAre("12"));
    EXPECT_THAT(createTypeMatch("a1b22", QRegularExpression("\\d+"), "n"),
                ElementsAre(TypeMatch{1, "1", "n"}, TypeMatch{3, "22", "n"}));
    // A stray closing mark is skipped. The "(" before f is never closed, so the pair inside it
    // counts as outermost and gives "g".
    EXPECT_THAT(matchRecursive(")a(b(c)d)e()(f(g)", "(", ")"), ElementsAre("b(c)d", "", "g"));
    EXPECT_THAT(matchRecursive("<b>x<i>y</i></b>", "<(\\w)>", "</\\w>", true), ElementsAre("x<i>y</i>"));
    // Equal marks cannot be told apart as opening and closing, so nothing is found.
    EXPECT_THAT(matchRecursive("|a|", "|", "|"), ElementsAre());
}

TEST(StringUtil, ReadsMarkupAndAddresses)
{
    // Decoding happens once, so "&amp;lt;" ends as "&lt;", and an unknown entity stays. Unescaping
    // also drops tags, but not a lone "<".
    expectTexts({
        {htmlDecode("&ldquo;A&nbsp;&amp;lt;&hellip;&rdquo;&para;"), "\"A &lt;…\"&para;"},
        {escapeHtml("<a b=\"&\">"), "&lt;a b=\"&amp;\"&gt;"},
        {unescapeHtml("a &lt; <b>&#35987;</b>"), "a < 貓"},
        {unescapeHtml("a < b"), "a < b"},
    });
    // Values keep their percent codes, end at a second "=", and are empty where none is given.
    const QMap<QString, QString> parts{{"url", "http://h/p"}, {"a", "1%20"}, {"b", "x"}, {"c", ""}};
    EXPECT_EQ(getProperURLRequest("http://h/p?a=1%20&b=x=y&c"), parts);
}
