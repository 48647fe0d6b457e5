/*
 * Gives the open segment its polygonal clip region and turns round break lines that are stored
 * backwards. SetTransformedClipRegion moves a copy of the points and ends in SetClipRegion.
 * FixBreakBoundary works in place and sets no clip: FindFarCorner tells it where the outgoing line
 * ends, which splits the points into two runs to check.
 */
#include "drawing2d/sheets/clip_regions.h"

#include "addin/core/graphics.h"
#include "drawing2d/primitives/vectors.h"

#include <algorithm>
#include <optional>

namespace {

// Cosines of the angle between two directions.
constexpr double kParallel = 0.9999;
constexpr double kSquare = 0.0001;

constexpr std::size_t kFewestBreakPoints = 6;

mgVector_c Direction(const mgPoint_c& from, const mgPoint_c& to) { return mg_Normalise(to - from); }

// The last corner at which the boundary arrives going outwards, crosses over, and sets out on its way back.
std::optional<std::size_t> FindFarCorner(std::span<const mgPoint_c> points, const mgVector_c& outwards)
{
    // The four points run from i - 1 to i + 2, so this start puts the fourth on the final point.
    // Below three points the unsigned subtraction would wrap; the caller has turned away fewer
    // than six.
    for (std::size_t i = points.size() - 3; i >= 3; --i) {
        const std::span<const mgPoint_c> turn = points.subspan(i - 1, 4);
        if (std::ranges::adjacent_find(turn) == turn.end() &&
            outwards % Direction(turn[0], turn[1]) > kParallel &&
            outwards % Direction(turn[1], turn[2]) < kSquare &&
            outwards % Direction(turn[2], turn[3]) < -kParallel)
            return i;
    }
    return std::nullopt;
}

// Both ends are included.
void ReversePoints(std::span<mgPoint_c> boundary, std::size_t first, std::size_t last)
{
    // With six points the way back has no inner points, and the call comes as 5 to 4, which must
    // change nothing.
    if (first < last)
        std::ranges::reverse(boundary.subspan(first, last - first + 1));
}

} // namespace

void SetClipRegion(std::span<const mgPoint_c> boundary)
{
    if (boundary.size() < 3)
        return;
    Graphics().SetPolygonalClipRegion(ToFloatPoints(boundary), "world");
    Graphics().SetHeuristics("exclude bounding");
}

void SetTransformedClipRegion(std::span<const mgPoint_c> boundary, const mgXform_c& transform)
{
    std::vector<mgPoint_c> points(boundary.begin(), boundary.end());
    for (mgPoint_c& point : points)
        point *= transform;
    SetClipRegion(points);
}

bool FixBreakBoundary(std::span<mgPoint_c> boundary)
{
    if (boundary.size() < kFewestBreakPoints)
        return false;

    const std::size_t last = boundary.size() - 1;
    const mgVector_c outwards = Direction(boundary[0], boundary[1]);
    const mgVector_c outwardsFromLast = Direction(boundary[last], boundary[last - 1]);
    if (outwards % outwardsFromLast < kParallel)
        return false;

    const std::optional<std::size_t> farCorner = FindFarCorner(boundary, outwards);
    if (!farCorner)
        return false;
    const std::size_t arrival = *farCorner;
    const std::size_t departure = arrival + 1;
    if (last - departure == 2 ||
        outwardsFromLast % Direction(boundary[last], boundary[departure]) < kParallel)
        return false;

    // If arrival is 5, points 1 to 4 lie between the ends. When point 4 is nearer the start than
    // point 1, they become 4, 3, 2, 1, while 0 and 5 stay.
    if (outwards % (boundary[arrival - 1] - boundary[1]) < 0)
        ReversePoints(boundary, 1, arrival - 1);
    if (outwardsFromLast % (boundary[departure + 1] - boundary[last - 1]) < 0)
        ReversePoints(boundary, departure + 1, last - 1);
    return true;
}
