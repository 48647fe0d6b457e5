/*
 * Inserts markers, lines, arcs, ellipses, polylines and polygons into the open segment. The
 * functions that take a record work out the missing geometry, such as the middle of an arc or the
 * ends of an ellipse's axes, and pass it to the functions that take plain points. Shapes that need
 * attributes of their own open a child segment first, so that those attributes do not reach their
 * neighbours. Points can also be gathered in g_polylineBuffer, which FlushPolylineBuffer draws and
 * empties.
 */
#include "drawing2d/primitives/primitives.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/primitives/vectors.h"
#include "platform/foundation/format.h"
#include "platform/foundation/scene_database.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr std::size_t kBufferedPoints = 10000;
constexpr double kFullCircleTolerance = 1e-6;
constexpr double kFullEllipseTolerance = 1e-5;

std::vector<float> MakePolylineBuffer()
{
    std::vector<float> buffer;
    buffer.reserve(3 * kBufferedPoints);
    return buffer;
}

// The kit draws nothing for a line without length, and a dot is wanted.
mgPoint_c VisibleEnd(const mgPoint_c& from, const mgPoint_c& to)
{
    // The end moves in proportion to its coordinates: (2, 0, 0) becomes (2.00002, 0, 0). The
    // factor is well above float rounding, so the shift survives the conversion to scene points.
    constexpr double kStretch = 1.00001;
    const auto same = [](double a, double b) {
        return std::abs(a - b) <= std::numeric_limits<double>::epsilon();
    };
    if (same(from.x, to.x) && same(from.y, to.y) && same(from.z, to.z))
        return {from.x * kStretch, from.y * kStretch, from.z * kStretch};
    return to;
}

void DrawLonePoint(HPoint point)
{
    // The search ignores case, so it also matches the "2DModel" segment that DrawTables opens.
    if (SegGetPath(0).FindNoCase("2dModel") < 0)
        return;
    Graphics().SetVisibility("markers=on");
    Graphics().InsertMarker(point);
}

void ShowFacesAndEdges()
{
    Graphics().SetVisibility("faces=on");
    Graphics().SetVisibility("edges=on");
}

// A fill region shares "filled", with faces on alone; what a polygon sets beyond that lies in a child named
// after it, so that it reaches no region.
void FillPolygon(std::span<const mgPoint_c> points, bool keepLights)
{
    const SegmentScope filled("filled");
    Graphics().SetVisibility("faces=on");
    const SegmentScope withEdges(keepLights ? "edges_on" : "edges_on_lights_off");
    Graphics().SetVisibility("edges=on");
    if (!keepLights)
        Graphics().SetVisibility("lights=off");
    if (!IsConcavePolygon(points)) {
        Graphics().InsertPolygon(ToFloatPoints(points));
        return;
    }

    // The heuristic gets a child of its own, so that convex polygons in the parent are drawn
    // without it.
    const SegmentScope concave("concave");
    Graphics().SetHeuristics("concave polygons");
    Graphics().InsertPolygon(ToFloatPoints(points));
}

double MeanRadius(const CircleRecord& arc)
{
    return (VectorLength(arc.start - arc.center) + VectorLength(arc.end - arc.center)) / 2;
}

// An arc that is merely tilted has equal radii. Unequal ones show that the depth of its ends is noise.
bool HasStrayEnds(const CircleRecord& arc)
{
    constexpr double kRadiusTolerance = 1e-6;
    constexpr double kDepthTolerance = 1e-5;

    // With the centre at the origin, ends at (1, 0, 0) and (0, 1, 0.01) have radii of 1 and about
    // 1.00005. Both the difference and the depth exceed their tolerances, so the ends count as
    // stray. The tests for a positive radius come first because the later ones divide by it.
    const double startRadius = VectorLength(arc.start - arc.center);
    const double endRadius = VectorLength(arc.end - arc.center);
    return startRadius > 0 && endRadius > 0 &&
           std::abs(startRadius - endRadius) / startRadius > kRadiusTolerance &&
           (std::abs(arc.start.z - arc.center.z) / startRadius > kDepthTolerance ||
            std::abs(arc.end.z - arc.center.z) / endRadius > kDepthTolerance);
}

// The point halfway along the way that leads counter-clockwise about the normal.
mgPoint_c MiddleOf(const CircleRecord& arc)
{
    // The middle lies towards the chord's midpoint for less than half a turn, and directly away
    // from it for more. With normal z, going from (1, 0, 0) to (0, 1, 0) gives about (0.707,
    // 0.707, 0); swapping the ends gives (-0.707, -0.707, 0). For a half circle the midpoint falls
    // on the centre and shows no direction, so the start is turned by a quarter about the normal
    // instead. The negated test sends NaN that way too.
    constexpr double kNegligible = std::numeric_limits<float>::epsilon();

    const mgVector_c normal = NormalizeVector(arc.normal);
    const mgVector_c toStart = arc.start - arc.center;
    const mgVector_c toEnd = arc.end - arc.center;
    const mgVector_c toChord = (toStart + toEnd) * 0.5;
    const double agreement = normal % NormalizeVector(toStart * toEnd);

    const bool isHalfCircle = !(VectorLength(toChord) > kNegligible && std::abs(agreement) > kNegligible);
    const mgVector_c direction = isHalfCircle ? normal * toStart : agreement >= 0 ? toChord : -toChord;
    return arc.center + NormalizeVector(direction) * MeanRadius(arc);
}

// The angle comes as -pi to pi and is shifted to run from 0 to a full turn: -pi/2 becomes 3 pi/2,
// a fraction of 0.75.
double FractionOfTurn(const EllipseFrame& frame, const mgPoint_c& point)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    // Multiplied rather than divided: for about one angle in six the quotient differs from this product in
    // its last bit, and the fractions are to be exactly the product.
    constexpr double kTurnsPerRadian = 0.15915494309189535;
    const double angle = EllipseParameterAngle(frame, point);
    return (angle < 0 ? angle + kTurn : angle) * kTurnsPerRadian;
}

void InsertEllipticalArc(const mgPoint_c& center, const mgPoint_c& majorEnd, const mgPoint_c& minorEnd,
                         double start, double end)
{
    Graphics().InsertEllipticalArc(ToScenePoint(center), ToScenePoint(majorEnd), ToScenePoint(minorEnd),
                                   start, end);
}

} // namespace

// Its room for 10,000 points, or 30,000 floats, is reserved once. Clearing a vector keeps its
// capacity, so later polylines need no new allocation up to that size.
std::vector<float> g_polylineBuffer = MakePolylineBuffer();

void DrawMarkerItem(const MarkerRecord& marker)
{
    // By marker style.
    constexpr std::string_view kSymbols[] = {"X", "+", "*", "+"};

    const SegmentScope segment(LoadEString("markerstyle%d", marker.style));
    // The segment is opened even for a style outside the table, which then gets no marker.
    // std::ssize keeps the comparison signed.
    if (marker.style < 0 || marker.style >= std::ssize(kSymbols))
        return;
    Graphics().SetMarkerSymbol(kSymbols[marker.style]);
    Graphics().InsertMarker(ToScenePoint(marker.point));
}

void DrawCircleItem(const CircleRecord& circle, bool flatten)
{
    // Ends that coincide mean a full circle, as three points could not define the arc.
    if (PointsEqual(circle.start, circle.end, kFullCircleTolerance)) {
        DrawCircle(circle.center, circle.normal, MeanRadius(circle), circle.filled);
        return;
    }

    CircleRecord arc = circle;
    // Has to come before MiddleOf, which works from the corrected ends.
    if (flatten && HasStrayEnds(arc))
        arc.start.z = arc.end.z = arc.center.z;
    DrawCircularArc(arc.start, MiddleOf(arc), arc.end, arc.filled, /*chord=*/false);
}

void DrawEllipseItem(const EllipseRecord& ellipse)
{
    const mgPoint_c majorEnd = ellipse.center + NormalizeVector(ellipse.majorDirection) * ellipse.majorLength;
    const mgPoint_c minorEnd = ellipse.center + NormalizeVector(ellipse.minorDirection) * ellipse.minorLength;
    DrawEllipticalArc(ellipse.center, majorEnd, minorEnd, ellipse.start, ellipse.end);
}

void DrawPolylineItem(const PolylineRecord& polyline) { DrawPolylinePoints(polyline.points); }

void DrawPolygonItem(const PolygonRecord& polygon)
{
    DrawPolygon(polygon.points, polygon.filled, /*keepLights=*/false);
}

void SegDrawLine(const mgPoint_c& from, const mgPoint_c& to, bool infinite)
{
    if (!infinite) {
        Graphics().InsertLine(ToScenePoint(from), ToScenePoint(VisibleEnd(from, to)));
        return;
    }

    // Kept in a child, so that the heuristic does not take finite lines out of the bounds.
    const SegmentScope segment("infinite");
    Graphics().SetHeuristics("exclude bounding");
    Graphics().InsertLine(ToScenePoint(from), ToScenePoint(to));
}

void DrawCircle(const mgPoint_c& center, const mgVector_c& normal, double radius, bool filled)
{
    // Written as a negation so that a NaN radius is turned away as well.
    if (!(radius > 0))
        return;

    const EGeoCircle circle{ToScenePoint(center), ToScenePoint({normal.x, normal.y, normal.z}),
                            static_cast<float>(2 * radius)};
    if (!filled) {
        EDbEnSegment(".").InsertCircleAsArcs(circle);
        return;
    }

    const SegmentScope segment("filledwithedges");
    ShowFacesAndEdges();
    EDbEnSegment(".").InsertCircle(circle);
}

void DrawCircularArc(const mgPoint_c& start, const mgPoint_c& middle, const mgPoint_c& end, bool filled,
                     bool chord)
{
    if (!filled) {
        Graphics().InsertCircularArc(ToScenePoint(start), ToScenePoint(middle), ToScenePoint(end));
        return;
    }

    const SegmentScope segment("filledwithedges");
    ShowFacesAndEdges();
    if (chord)
        Graphics().InsertCircularChord(ToScenePoint(start), ToScenePoint(middle), ToScenePoint(end));
    else
        Graphics().InsertCircularWedge(ToScenePoint(start), ToScenePoint(middle), ToScenePoint(end));
}

void DrawFullEllipse(const mgPoint_c& center, const mgPoint_c& majorEnd, const mgPoint_c& minorEnd)
{
    // Two halves that meet at fraction 0.5, half a turn from the major axis end.
    InsertEllipticalArc(center, majorEnd, minorEnd, 0, 0.5);
    InsertEllipticalArc(center, majorEnd, minorEnd, 0.5, 1);
}

void DrawEllipticalArc(const mgPoint_c& center, const mgPoint_c& majorEnd, const mgPoint_c& minorEnd,
                       const mgPoint_c& start, const mgPoint_c& end)
{
    // Equal ends would give equal fractions, and so an arc without extent, where the whole ellipse
    // is meant.
    if (PointsEqual(start, end, kFullEllipseTolerance)) {
        DrawFullEllipse(center, majorEnd, minorEnd);
        return;
    }

    const mgVector_c major = majorEnd - center;
    const mgVector_c minor = minorEnd - center;
    const double majorLength = VectorLength(major);
    // A major axis without length gives a ratio of 0 instead of a division by zero.
    const EllipseFrame frame{center, NormalizeVector(major * minor), major,
                             majorLength > 0 ? VectorLength(minor) / majorLength : 0};
    InsertEllipticalArc(center, majorEnd, minorEnd, FractionOfTurn(frame, start), FractionOfTurn(frame, end));
}

void DrawPolygon(std::span<const mgPoint_c> points, bool filled, bool keepLights)
{
    if (points.size() < 2)
        return;
    if (filled)
        FillPolygon(points, keepLights);
    else
        Graphics().InsertPolygon(ToFloatPoints(points));
}

void DrawPolylinePoints(std::span<const mgPoint_c> points)
{
    if (points.size() == 1)
        DrawLonePoint(ToScenePoint(points.front()));
    else if (!points.empty())
        Graphics().InsertPolyline(ToFloatPoints(points));
}

void PushBufferPoint(const mgPoint_c& point)
{
    const auto [x, y, z] = ToScenePoint(point);
    g_polylineBuffer.insert(g_polylineBuffer.end(), {x, y, z});
}

void DrawPointBuffer(std::span<const float> buffer)
{
    const std::size_t pointCount = buffer.size() / 3;
    if (pointCount == 1)
        DrawLonePoint({buffer[0], buffer[1], buffer[2]});
    else if (pointCount == 2)
        SegDrawLine({buffer[0], buffer[1], buffer[2]}, {buffer[3], buffer[4], buffer[5]}, /*infinite=*/false);
    else if (pointCount > 2)
        Graphics().InsertPolyline(buffer);
}

void FlushPolylineBuffer()
{
    // Drawn before it is cleared, since DrawPointBuffer works on a view of the same storage.
    DrawPointBuffer(g_polylineBuffer);
    g_polylineBuffer.clear();
}
