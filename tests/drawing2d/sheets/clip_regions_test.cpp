/*
 * Checks that a clip region is set from three points but not from two, and that FixBreakBoundary
 * either repairs a boundary or returns false and leaves it as it was. The break tests need no
 * scene: they compare the points as floats after the call.
 */
#include "drawing2d/sheets/clip_regions.h"

#include "drawing2d/primitives/vectors.h"
#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Points = std::vector<mgPoint_c>;
using ClipRegionsTest = SceneTest;

TEST_F(ClipRegionsTest, ClippingTakesThreePoints)
{
    SetClipRegion(Points{{0, 0}, {1, 0}});
    EXPECT_THAT(SegmentAt(".").clipRegion, IsEmpty());
    EXPECT_THAT(SegmentAt(".").attributes, IsEmpty());

    // The scale is applied before the translation, so (1, 0) becomes (2 + 10, 0 + 20, 0 + 30),
    // which is (12, 20, 30).
    SetTransformedClipRegion(Points{{0, 0}, {1, 0}, {0, 1}}, {.translation = {10, 20, 30}, .scale = 2});
    EXPECT_THAT(SegmentAt(".").clipRegion, Near({10, 20, 30, 12, 20, 30, 10, 22, 30}));
    EXPECT_THAT(Texts(".", standin::Attribute::Heuristics), ElementsAre("exclude bounding"));
}

TEST(BreakBoundaryTest, RunsThatGoBackwardsAreTurnedRound)
{
    // The eight points form two runs of four, one out and one back. In a bad run the middle two
    // points have changed places: x goes 0, 2, 1, 3 and must come out as 0, 1, 2, 3. The first
    // case is in order already and still returns true.
    const Points sound = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
    const Points cases[] = {
        sound,
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}, {2, 1}, {0, 1}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 1}, {1, 1}, {2, 1}, {0, 1}},
    };

    for (Points boundary : cases) {
        EXPECT_TRUE(FixBreakBoundary(boundary));
        EXPECT_EQ(ToFloatPoints(boundary), ToFloatPoints(sound));
    }
}

TEST(BreakBoundaryTest, OtherShapesAreLeftAlone)
{
    const Points cases[] = {
        {},
        {{0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}},
        // The ends are not parallel; no square turn; a turn on the spot; one point on the way back; a far
        // corner that is out of line with the end.
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 2}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {4, 1}, {2, 1}, {1, 1}, {0, 1}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 1}, {1, 1}, {0, 1}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {3, 2}, {2, 2}, {1, 1}, {0, 1}},
    };

    for (const Points& stored : cases) {
        Points boundary = stored;
        EXPECT_FALSE(FixBreakBoundary(boundary));
        EXPECT_EQ(ToFloatPoints(boundary), ToFloatPoints(stored));
    }
}
