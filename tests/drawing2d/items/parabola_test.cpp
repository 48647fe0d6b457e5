/*
 * Checks how a parabola becomes a polyline: a point per millimetre of arc, with coordinates in
 * metres, up to 100,000 points, or just its two ends when it is too short or has no usable shape.
 * PointsOf draws one and returns the flat x, y, z list of the newest geometry.
 */
#include "drawing2d/items/parabola.h"

#include "drawing2d/primitives/vectors.h"
#include "tests/support/scene_test.h"

#include <cmath>

using testing::SizeIs;

class ParabolaTest : public SceneTest {
protected:
    /// By default on the curve x = y * y / 4.
    std::vector<float> PointsOf(mgPoint_c start, mgPoint_c end, mgPoint_c focus = {1, 0, 0})
    {
        DrawParabola({.focus = focus, .start = start, .end = end});
        return GeometryIn(".").back().points;
    }
};

TEST_F(ParabolaTest, HasAPointForEachMillimetreOfItsArc)
{
    EXPECT_DOUBLE_EQ(ParabolaArcLength({.focalLength = 1}, -1),
                     std::sqrt(8) + 2 * std::log(1 + std::sqrt(2)));

    // From the vertex to (1, 2) the arc is sqrt(2) + ln(1 + sqrt(2)) = 2.29559 long, so 2295.59
    // millimetres give 2296 points. They are evenly spaced in t, hence in y, not along the arc.
    const std::vector<float> points = PointsOf({0, 0, 0}, {1, 2, 0});
    ASSERT_THAT(points, SizeIs(3 * 2296));
    for (std::size_t i = 0; i < 2296; ++i) {
        const double t = static_cast<double>(i) / 2295;
        ASSERT_NEAR(points[3 * i], t * t, 1e-6);
        ASSERT_NEAR(points[3 * i + 1], 2 * t, 1e-6);
    }

    // Through the vertex both halves add up to 4591.17 millimetres. On one side the shorter length
    // is taken from the longer: 5915.77 - 2295.59 = 3620.18.
    EXPECT_THAT(PointsOf({1, 2, 0}, {1, -2, 0}), SizeIs(3 * 4592)) << "through the vertex";
    EXPECT_THAT(PointsOf({1, -2, 0}, {4, -4, 0}), SizeIs(3 * 3621)) << "on one side of it";
}

TEST_F(ParabolaTest, LongOneStillReachesItsEndWithinThePointLimit)
{
    const std::vector<float> points = PointsOf({0, 0, 0}, {1e12, 2e6, 0});

    ASSERT_THAT(points, SizeIs(3 * 100'000));
    // This is the y of the last point: the limit widens the steps instead of cutting the arc
    // short.
    EXPECT_FLOAT_EQ(points[points.size() - 2], 2e6);
}

TEST_F(ParabolaTest, ShortOrDegenerateOneIsStraight)
{
    const struct {
        const char* why;
        mgPoint_c end;
        mgPoint_c focus;
    } cases[] = {
        {"short", {0, 0.0009, 0}, {1, 0, 0}},
        {"focus on the vertex", {1, 2, 0}, {0, 0, 0}},
        {"axis along the normal", {1, 2, 0}, {0, 0, 1}},
        {"a length that overflows", {1, 1e30, 0}, {1e-150, 0, 0}},
    };
    for (const auto& [why, end, focus] : cases)
        EXPECT_EQ(PointsOf({}, end, focus), ToFloatPoints(std::vector{mgPoint_c(), end})) << why;
}
