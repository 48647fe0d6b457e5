/*
 * Turns a parabola record into a row of points and hands them to DrawPolylinePoints. DrawParabola
 * calls Tessellate, which builds a frame, converts the record's ends into parameters, and takes
 * the number of segments from the arc length between them.
 */
#include "drawing2d/items/parabola.h"

#include "drawing2d/primitives/primitives.h"
#include "drawing2d/primitives/vectors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSegmentsPerMetre = 1000;
constexpr double kMostPoints = 100'000;

ParabolaFrame FrameOf(const ParabolaRecord& parabola)
{
    const mgVector_c toFocus = parabola.focus - parabola.vertex;
    return {parabola.vertex, NormalizeVector(toFocus), NormalizeVector(parabola.normal * toFocus),
            VectorLength(toFocus)};
}

mgPoint_c PointAt(const ParabolaFrame& frame, double t)
{
    return frame.vertex + frame.axis * (frame.focalLength * t * t) + frame.side * (2 * frame.focalLength * t);
}

double ParameterOf(const ParabolaFrame& frame, const mgPoint_c& point)
{
    // The side component of P(t) is 2 f t, so dividing by 2 f gives t back. The component along
    // the axis has no influence.
    return (point - frame.vertex) % frame.side / (2 * frame.focalLength);
}

double LengthBetween(const ParabolaFrame& frame, double first, double last)
{
    // Half the symmetric arc, signed like t, so ends on opposite sides of the vertex add up.
    const auto fromVertex = [&](double t) { return std::copysign(ParabolaArcLength(frame, t) / 2, t); };
    return std::abs(fromVertex(last) - fromVertex(first));
}

std::vector<mgPoint_c> Tessellate(const ParabolaRecord& parabola)
{
    const ParabolaFrame frame = FrameOf(parabola);
    if (frame.focalLength == 0)
        return {parabola.start, parabola.end};

    // A normal along the axis leaves no side, and so no length.
    const double first = ParameterOf(frame, parabola.start);
    const double last = ParameterOf(frame, parabola.end);
    const double wanted = LengthBetween(frame, first, last) * kSegmentsPerMetre;
    if (!std::isfinite(wanted) || wanted < 1)
        return {parabola.start, parabola.end};

    // Capped before the cast, so that a huge length cannot overflow the int. A length of 0.25
    // gives 250 segments and 251 points.
    const auto segments = static_cast<int>(std::min(wanted, kMostPoints - 1));
    std::vector<mgPoint_c> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i)
        points.push_back(PointAt(frame, first + i * (last - first) / segments));
    return points;
}

} // namespace

double ParabolaArcLength(const ParabolaFrame& frame, double t)
{
    const double reach = std::abs(t);
    return 2 * frame.focalLength * (reach * std::hypot(1.0, reach) + std::asinh(reach));
}

void DrawParabola(const ParabolaRecord& parabola) { DrawPolylinePoints(Tessellate(parabola)); }
