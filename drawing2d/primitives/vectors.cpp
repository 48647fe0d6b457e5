/*
 * Supplies the vector arithmetic for the 2D primitives: lengths, comparison within a tolerance,
 * conversion to floats, the test for concave polygons and the angle of a point on an ellipse. On
 * these vectors `*` between two is the cross product and `%` the dot product.
 */
#include "drawing2d/primitives/vectors.h"

#include "addin/core/transforms.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kClosingTolerance = 1e-6;
// The sine of a turn that is nothing but rounding, and so may point either way.
constexpr double kStraightTolerance = 1e-9;

// Leaves out the sides without length, which would hide the corner that they lie in.
std::vector<mgVector_c> SideDirections(std::span<const mgPoint_c> corners)
{
    std::vector<mgVector_c> directions;
    directions.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const mgVector_c side = corners[(i + 1) % corners.size()] - corners[i];
        if (VectorLength(side) > 0)
            directions.push_back(NormalizeVector(side));
    }
    return directions;
}

} // namespace

double VectorLength(const mgVector_c& vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

mgVector_c NormalizeVector(const mgVector_c& vector) { return mg_Normalise(vector); }

bool PointsEqual(const mgPoint_c& a, const mgPoint_c& b, double tolerance)
{
    return VectorLength(a - b) <= tolerance;
}

std::vector<float> ToFloatPoints(std::span<const mgPoint_c> points)
{
    std::vector<float> floats;
    floats.reserve(3 * points.size());
    for (const mgPoint_c& point : points) {
        const auto [x, y, z] = ToScenePoint(point);
        floats.insert(floats.end(), {x, y, z});
    }
    return floats;
}

bool IsConcavePolygon(std::span<const mgPoint_c> points)
{
    // A repeated first point is dropped, as the sides wrap round by themselves. What is left with
    // fewer than four corners cannot be concave.
    if (!points.empty() && PointsEqual(points.front(), points.back(), kClosingTolerance))
        points = points.first(points.size() - 1);
    if (points.size() < 4)
        return false;

    const std::vector<mgVector_c> sides = SideDirections(points);
    std::optional<mgVector_c> reference;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Sides have length 1, so the length of their cross product is the sine of the turn. The
        // corners (0, 0), (4, 0), (4, 4), (2, 1) turn left twice and then right at the last one,
        // which makes the polygon concave.
        const mgVector_c turn = sides[i] * sides[(i + 1) % sides.size()];
        if (VectorLength(turn) <= kStraightTolerance)
            continue;
        if (!reference)
            reference = turn;
        else if (turn % *reference < 0)
            return true;
    }
    return false;
}

double EllipseParameterAngle(const EllipseFrame& frame, const mgPoint_c& point)
{
    // An axis without length has no say in the angle.
    const auto fraction = [](double part, double whole) { return whole > 0 ? part / whole : 0; };

    const mgVector_c offset = point - frame.center;
    const double majorSquared = frame.major % frame.major;
    // Normal times major points along the minor axis but is as long as the major one, hence the
    // ratio in the divisor. With major (2, 0, 0), normal z and ratio 0.5, the point (0, 1, 0)
    // gives atan2(2 / 2, 0), or pi/2.
    return std::atan2(fraction(offset % (frame.normal * frame.major), frame.ratio * majorSquared),
                      fraction(offset % frame.major, majorSquared));
}
