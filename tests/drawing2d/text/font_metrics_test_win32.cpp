/*
 * Checks text measurement against the known glyph widths of Arial, which must be installed, and
 * checks that angle, unknown faces and many repetitions do no harm to the result.
 */
#include "drawing2d/text/fonts.h"

#include <gtest/gtest.h>

namespace {

// A font of 1000 points is 1333 pixels to the em. Arial's tables count 2048 units to the em.
double ArialUnits(int units) { return units / 2048.0 * 1.333; }

} // namespace

TEST(FontMetricsTest, WidthsAreThoseOfTheRealFont)
{
    FontRecord font{.height = 1, .faceName = L"Arial"};
    EXPECT_NEAR(MeasureTextExtent(&font, "WW", 1).width, ArialUnits(2 * 1933), 0.003);
    EXPECT_NEAR(MeasureTextExtent(&font, "ii", 1).width, ArialUnits(2 * 455), 0.003);
    EXPECT_EQ(font.widthFactor, 1);

    // With this flag the bold face is measured, whose "i" is 569 units wide instead of 455.
    font.styleFlags = 8;
    EXPECT_NEAR(MeasureTextExtent(&font, "ii", 1).width, ArialUnits(2 * 569), 0.003);
}

TEST(FontMetricsTest, TurningAFontLeavesItsWidths)
{
    for (const double angle : {0.5, 1.5707963267948966, -3.0, 1e308}) {
        FontRecord font{.height = 1, .angle = angle, .faceName = L"Arial"};
        EXPECT_NEAR(MeasureTextExtent(&font, "WW", 1).width, ArialUnits(2 * 1933), 0.01) << angle;
    }
}

TEST(FontMetricsTest, UnknownFaceIsMeasuredAndNamedAsItsSubstitute)
{
    FontRecord font{.height = 1, .faceName = std::wstring(100, L'z')};
    EString face;

    EXPECT_GT(MeasureTextExtent(&font, "X", 1, &face).width, 0);
    EXPECT_FALSE(face.IsEmpty());
    EXPECT_EQ(face.Find("zzz"), -1);
}

TEST(FontMetricsTest, MeasuringNeverRunsOutOfHandles)
{
    constexpr int kHandlesOfAProcess = 0x10000;
    FontRecord font{.height = 1, .faceName = L"Arial"};
    const double width = MeasureTextExtent(&font, "X", 1).width;

    // One handle lost in each round would use up what a process may own before the loop ends, and
    // the width would then differ or be 0.
    for (int i = 0; i < kHandlesOfAProcess; ++i)
        ASSERT_EQ(MeasureTextExtent(&font, "X", 1).width, width);
}
