#include "model3d/geometry/corner_stitching.h"

#include "model3d/geometry/coincident_points.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Indexes = std::vector<std::int32_t>;

/// Points on the x axis. The hub of these tests is at 0.
std::vector<float> Along(const std::vector<float>& xs)
{
    std::vector<float> points;
    for (const float x : xs)
        points.insert(points.end(), {x, 0, 0});
    return points;
}

FaceList Stitched(const std::vector<float>& points, FaceList faces)
{
    StitchCoincidentCorners(points, faces);
    return faces;
}

Indexes LargestGroup(const std::vector<float>& points)
{
    Indexes vertices(points.size() / 3);
    std::iota(vertices.begin(), vertices.end(), 0);
    return LargestCoincidentGroup(points, vertices);
}

Indexes LargestGroupByComparingAll(const std::vector<float>& points)
{
    Indexes largest;
    std::set<std::int32_t> grouped;
    for (std::int32_t first = 0; first < std::ssize(points) / 3; ++first) {
        if (grouped.contains(first))
            continue;
        Indexes group;
        for (std::int32_t other = first; other < std::ssize(points) / 3; ++other) {
            if (Coincide(PositionOf(points, first), PositionOf(points, other)) &&
                grouped.insert(other).second)
                group.push_back(other);
        }
        if (group.size() > std::max<std::size_t>(largest.size(), 1))
            largest = group;
    }
    return largest;
}

} // namespace

TEST(CoincidentPointsTest, GroupsGatherAroundTheirFirstMemberAndTheEarlierWinsATie)
{
    EXPECT_THAT(LargestGroup(Along({5, 7, 7, 5, 9})), ElementsAre(0, 3));
    EXPECT_THAT(LargestGroup(Along({5, 7, 7, 5, 7})), ElementsAre(1, 2, 4));
    EXPECT_THAT(LargestGroup(Along({0, 0.9e-8F, 1.8e-8F, -0.9e-8F})), ElementsAre(0, 1, 3));
    EXPECT_THAT(LargestGroup(Along({NAN, 3e38F, NAN, INFINITY, INFINITY, 3e38F})), ElementsAre(1, 5));
    EXPECT_THAT(LargestGroup(Along({0, 1.1e-8F})), IsEmpty());
}

TEST(CoincidentPointsTest, GridFindsWhatComparingAllPairsFinds)
{
    // A cloud a few tolerances wide, around a corner of the grid's cells.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(1e-8F, 5e-8F);
    for (int round = 0; round < 100; ++round) {
        std::vector<float> points(40 * 3);
        std::ranges::generate(points, [&] { return coordinate(random); });
        ASSERT_EQ(LargestGroup(points), LargestGroupByComparingAll(points)) << round;
    }
}

TEST(CornerStitchingTest, EachTriangleOfAClosedFanBorrowsThePreviousApex)
{
    // The apex is vertices 0 to 2, and it is the first, the second and the third corner in turn.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 1, 2, 3}), {3, 0, 3, 4, 3, 5, 1, 4, 3, 5, 3, 2}),
                ElementsAre(4, 0, 2, 3, 4, 4, 5, 1, 0, 4, 4, 5, 3, 2, 1));
}

TEST(CornerStitchingTest, TrianglesThatShareTheirApexJoinTheFanAtBothEnds)
{
    // The last two share vertex 2. The first borrows it, the third borrows vertex 1, the fourth needs
    // nothing.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 1, 2, 3, 4}), {3, 0, 3, 4, 3, 1, 4, 5, 3, 2, 5, 6, 3, 2, 6, 3}),
                ElementsAre(4, 0, 2, 3, 4, 4, 1, 0, 4, 5, 4, 2, 1, 5, 6, 3, 2, 6, 3));
}

TEST(CornerStitchingTest, ATriangleLendsItsApexOnce)
{
    // The last two triangles both leave the hub towards vertex 5, from where two others return to it.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 0, 1, 2, 3}), {3, 0, 4, 5, 3, 1, 4, 5, 3, 2, 5, 6, 3, 3, 5, 6}),
                ElementsAre(3, 0, 4, 5, 3, 1, 4, 5, 4, 2, 0, 5, 6, 4, 3, 1, 5, 6));
}

TEST(CornerStitchingTest, OtherListsStayAsTheyAre)
{
    const std::vector<float> points = Along({0, 0, 0, 1, 2, 3, 4});
    const FaceList lists[] = {
        {3, 0, 1, 3},
        {3, 0, 3, 4, 3, 4, 3, 5},
        {3, 0, 3, 4, 3, 1, 4, 5, 4, 2, 5, 6, 3},
    };
    for (const FaceList& faces : lists)
        EXPECT_EQ(Stitched(points, faces), faces);
}
