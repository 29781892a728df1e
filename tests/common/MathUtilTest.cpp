/*
 * Checks scaling, random ranges and grid shapes against exact values. Scripted draws replace
 * chance and also fix how many draws a function may take.
 */
#include "common/utils/MathUtil.h"
#include "common/ScriptedDraws.h"
#include "support/Printers.h"

using namespace MathUtil;

TEST(MathUtil, FitTakesTheSmallerRatioAndCoverTheLarger)
{
    struct Case {
        double width, height, fit, cover;
    };
    // For 200 by 100 in a square of 100 the ratios are 0.5 and 1: the smaller fits, the larger
    // covers.
    for (const auto [width, height, fit, cover] : {Case{200, 100, 0.5, 1}, {25, 50, 2, 4}, {400, 400, 0.25, 0.25}}) {
        EXPECT_EQ(computeMaxConstrainScale(width, height, 100, 100), fit);
        EXPECT_EQ(computeMaxConstrainScale(width, height, 100, 100, true), cover);
    }
}

TEST(MathUtil, DrawsStayInRangeAndAvoidTheLastValue)
{
    ScriptedDraws draws({0.25, 0.5, 0.75, 0.3, 0.99, 0.5, 0, 0.4});
    // Bounds may come in either order: 2 + 0.25 * 8 = 4.
    EXPECT_EQ(getRandNumber(draws, 10, 2), 4);
    // The draw 0.5 repeats the last value, so 0.75 is drawn next.
    EXPECT_EQ(getRandNumber(draws, 0, 1, 0.5), 0.75);
    // With a single possible value the repeat is accepted after one draw, as drawing again could
    // not end.
    EXPECT_EQ(getRandNumber(draws, 5, 5, 5), 5);
    EXPECT_EQ(getRandInt(draws, 3, 1), 3);
    EXPECT_EQ(getRandInt(draws, 1, 3, 2), 1);
    EXPECT_EQ(getRandInt(draws, 7, 7, 7), 7);
}

TEST(MathUtil, IntegerDrawIsCutTowardZeroAfterAddingTheLowerBound)
{
    struct Case {
        int begin, end;
        double draw;
        int drawn;
    };
    // The draw is stretched over end - begin + 1 values: -3 + 0.2 * 7 = -1.6 is cut to -1.
    for (const auto [begin, end, draw, drawn] : {Case{-5, -4, 0, -5},
                                                 {-5, -4, 0.4, -4},
                                                 {-5, -4, 0.99, -3},
                                                 {-3, 3, 0.2, -1},
                                                 {-3, 3, 0.5, 0},
                                                 {0, 9, 0.99, 9}}) {
        ScriptedDraws draws({draw});
        EXPECT_EQ(getRandInt(draws, begin, end), drawn) << begin << ".." << end << " at " << draw;
    }
}

TEST(MathUtil, BoundScaleIsTheLastThousandthThatFits)
{
    // 100 / (100 * 3) is cut to 0.333; bounds too small or negative give 0.
    for (const auto &[bound, scale] : {std::pair{100.0, 0.333}, {600.0, 2.0}, {0.2, 0.0}, {-1.0, 0.0}})
        EXPECT_EQ(computeMatchBoundScale(100, bound, 3), scale);
}

TEST(MathUtil, GridShapesRunFromOneRowToOneColumn)
{
    // Columns fall from the size to 1, with rows rounded up: 6 in 5 columns need 2 rows.
    const std::pair<int, std::vector<SpaceRect>> cases[] = {
        {0, {}},
        {1, {{1, 1}}},
        {2, {{2, 1}, {1, 2}}},
        {6, {{6, 1}, {5, 2}, {4, 2}, {3, 2}, {2, 3}, {1, 6}}},
    };
    for (const auto &[size, shapes] : cases)
        EXPECT_EQ(getSpaceRectList(size), shapes) << size;
}
