/*
 * Calls the drawing primitives one at a time and checks the geometry they insert: its type, its
 * points and the segment it lies in. Segments group geometry by attribute, such as a marker style,
 * a fill or switched-off lights, so the path is often part of what is expected. Last reads the
 * newest geometry directly in a segment, while TypesIn lists the types of what GeometryIn finds.
 * Geometry adds up within a test, and some checks rely on the earlier calls.
 */
#include "drawing2d/primitives/primitives.h"

#include "addin/core/segments.h"
#include "drawing2d/primitives/vectors.h"
#include "tests/support/scene_test.h"

#include <algorithm>
#include <cmath>

using standin::Attribute;
using standin::Geometry;
using standin::GeometryType;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using Points = std::vector<mgPoint_c>;

const Points kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Points kLShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

class PrimitivesTest : public SceneTest {
protected:
    const Geometry& Last(std::string_view path = ".")
    {
        // The last element of an empty map must not be dereferenced; throwing fails the one test
        // and lets the others run.
        if (SegmentAt(path).geometry.empty())
            throw std::runtime_error("nothing was drawn");
        return SegmentAt(path).geometry.rbegin()->second;
    }

    std::vector<GeometryType> TypesIn(std::string_view path)
    {
        std::vector<GeometryType> types;
        for (const Geometry& geometry : GeometryIn(path))
            types.push_back(geometry.type);
        return types;
    }

    // Start and end as fractions of the ellipse's parameter: 0.25 is a quarter turn, from the
    // major axis to the minor one. std::get throws if the geometry has details of another kind.
    static std::pair<double, double> Fractions(const Geometry& arc)
    {
        const auto& ellipse = std::get<standin::EllipseDetails>(arc.details);
        return {ellipse.start, ellipse.end};
    }
};

} // namespace

TEST_F(PrimitivesTest, MarkersAreGroupedByStyle)
{
    // Styles 1 and 3 share a symbol but not a segment; 4 and -1 draw nothing.
    for (const int style : {0, 1, 2, 3, 4, -1})
        DrawMarkerItem({{1, 2, 3}, style});

    for (const auto& [segment, symbol] : {std::pair("markerstyle0", "X"),
                                          {"markerstyle1", "+"},
                                          {"markerstyle2", "*"},
                                          {"markerstyle3", "+"}}) {
        EXPECT_THAT(Texts(segment, Attribute::MarkerSymbol), ElementsAre(symbol));
        EXPECT_THAT(Last(segment).points, Near({1, 2, 3}));
    }
    EXPECT_THAT(GeometryIn("markerstyle4"), IsEmpty());
    EXPECT_THAT(GeometryIn("markerstyle-1"), IsEmpty());
}

TEST_F(PrimitivesTest, LineWithoutLengthIsStretchedUnlessInfinite)
{
    // The end is scaled by 1.00001, so 1 and 2 become 1.00001 and 2.00002 while the zero stays. An
    // end that differs by as little as 1e-9 is left alone.
    SegDrawLine({1, 2, 0}, {1, 2, 0}, false);
    EXPECT_THAT(Last().points, Near({1, 2, 0, 1.00001F, 2.00002F, 0}, 1e-6F));
    SegDrawLine({1, 2, 0}, {1, 2, 1e-9}, false);
    EXPECT_THAT(Last().points, Near({1, 2, 0, 1, 2, 0}, 1e-6F));

    SegDrawLine({1, 2, 0}, {1, 2, 0}, true);
    EXPECT_THAT(Last("infinite").points, Near({1, 2, 0, 1, 2, 0}, 1e-6F));
    EXPECT_THAT(Texts("infinite", Attribute::Heuristics), ElementsAre("exclude bounding"));
}

TEST_F(PrimitivesTest, ArcRunsCounterClockwiseAboutItsNormal)
{
    const float diagonal = std::sqrt(2.0F);
    // The start is (12, 0) about (10, 0). For an end at (10, 2) a positive normal gives a quarter
    // turn with its middle at 45 degrees, and a negative one the other three quarters with its
    // middle at 225; the normal's length does not matter. In the half circles the ends and the
    // centre are in line, so only the normal tells which side the arc takes.
    const struct {
        mgPoint_c end;
        double normalZ;
        float middleX;
        float middleY;
    } cases[] = {
        {{10, 2}, 1, 10 + diagonal, diagonal},
        {{10, 2}, -5, 10 - diagonal, -diagonal},
        {{10, -2}, 1, 10 - diagonal, diagonal},
        {{8, 0}, 1, 10, 2},
        {{8, 0}, -1, 10, -2},
    };

    for (const auto& [end, normalZ, middleX, middleY] : cases) {
        DrawCircleItem({{12, 0}, end, {10, 0}, {0, 0, normalZ}}, false);
        EXPECT_THAT(Last().points, Near({12, 0, 0, middleX, middleY, 0, static_cast<float>(end.x),
                                         static_cast<float>(end.y), 0}));
    }
}

TEST_F(PrimitivesTest, OnlyArcsWithUnequalRadiiAreFlattened)
{
    // The radii are sqrt(1.25) and 1, as the start lies 0.5 above the centre. Flattening brings it
    // to the centre's z = 5.
    const CircleRecord strayed{{1, 0, 5.5}, {0, 1, 5}, {0, 0, 5}};
    DrawCircleItem(strayed, true);
    EXPECT_THAT(Last().points, Near({1, 0, 5, 0.70711F, 0.70711F, 5, 0, 1, 5}));

    DrawCircleItem(strayed, false);
    EXPECT_EQ(Last().points[2], 5.5);
    // Both radii are 5, so this arc is truly tilted and keeps its z even with flattening asked
    // for.
    DrawCircleItem({{3, 0, 4}, {0, 5, 0}, {}, {-4, 0, 3}}, true);
    EXPECT_EQ(Last().points[2], 4);
}

TEST_F(PrimitivesTest, ClosedArcIsACircleAndOnlyFilledOnesHaveAFace)
{
    DrawCircleItem({{1, 1}, {1, 1}, {1, 1}}, false);
    EXPECT_THAT(GeometryIn("."), IsEmpty());

    // Ends 5e-7 apart count as one point. Without a fill the circle is drawn as two half arcs, the
    // second from (-1, 1) back to (3, 1).
    DrawCircleItem({{3, 1}, {3, 1 + 5e-7}, {1, 1}}, false);
    EXPECT_THAT(TypesIn("."), ElementsAre(GeometryType::CircularArc, GeometryType::CircularArc));
    EXPECT_THAT(Last().points, Near({-1, 1, 0, 1, -1, 0, 3, 1, 0}));

    // Filled, the closed arc is a single circle and the open one a wedge; the call that gives
    // three points of the arc makes the chord.
    DrawCircleItem({{1, 0}, {1, 0}, {}, {0, 0, 1}, true}, false);
    DrawCircleItem({{1, 0}, {0, 1}, {}, {0, 0, 1}, true}, false);
    DrawCircularArc({1, 0}, {0, 1}, {-1, 0}, true, true);
    EXPECT_THAT(TypesIn("filledwithedges"),
                ElementsAre(GeometryType::Circle, GeometryType::CircularWedge, GeometryType::CircularChord));
    EXPECT_THAT(Texts("filledwithedges", Attribute::Visibility), ElementsAre("faces=on", "edges=on"));
}

TEST_F(PrimitivesTest, EllipseIsCutAtFractionsOfItsParameter)
{
    const auto draw = [](mgPoint_c start, mgPoint_c end, double minorLength = 1) {
        // The axis vectors give directions only: their lengths 7 and 3 are ignored in favour of 4
        // and the minor length.
        DrawEllipseItem({start, end, {1, 1}, {0, 7, 0}, {-3, 0, 0}, 4, minorLength});
    };
    const auto near = [](double start, double end) {
        return Pair(DoubleNear(start, 1e-9), DoubleNear(end, 1e-9));
    };

    draw({1, 5}, {0, 1});
    EXPECT_THAT(Last().points, Near({1, 1, 0, 1, 5, 0, 0, 1, 0}));
    EXPECT_THAT(Fractions(Last()), near(0, 0.25));

    // The start is the far tip of the minor axis, three quarters of the way round. The end is 4
    // cos 45 degrees along the major axis and sin 45 degrees along the minor one, hence an eighth,
    // though its plain angle from the major axis is only about 14 degrees. An end below the start
    // means that the arc passes 0.
    draw({2, 1}, {1 - std::sqrt(0.5), 1 + 4 * std::sqrt(0.5)});
    EXPECT_THAT(Fractions(Last()), near(0.75, 0.125));

    draw({1, 5}, {1, -3}, 0);
    EXPECT_THAT(Fractions(Last()), near(0, 0.5));

    // Ends 5e-6 apart close the ellipse, which is drawn as two halves. Three arcs came before,
    // hence the indices 3 and 4.
    draw({1, 5}, {1 + 5e-6, 5});
    EXPECT_THAT(Fractions(GeometryIn(".").at(3)), near(0, 0.5));
    EXPECT_THAT(Fractions(GeometryIn(".").at(4)), near(0.5, 1));
}

TEST_F(PrimitivesTest, EllipseFractionsAreAnglesTimesTheInverseOfATurn)
{
    constexpr double kTurn = 6.283185307179586;
    constexpr double kInverseTurn = 0.15915494309189535;
    // On a circle about the origin, the parameter of a point is its plain angle.
    const auto angleOf = [](const mgPoint_c& point) {
        const double angle = std::atan2(point.y, point.x);
        // atan2 gives angles from -pi to pi, so negative ones are moved up by a turn: (0, -1) goes
        // from -pi/2 to 3pi/2, the fraction 0.75.
        return angle < 0 ? angle + kTurn : angle;
    };
    const mgPoint_c end = {0.5, -0.25};

    int unlikeDivision = 0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            const mgPoint_c start = {static_cast<double>(x), static_cast<double>(y)};
            if (x == 0 && y == 0)
                continue;
            DrawEllipseItem({start, end, {}, {1, 0, 0}, {0, 1, 0}, 1, 1});
            // There is no tolerance here, so a difference in the last bit fails the test.
            EXPECT_EQ(Fractions(Last()),
                      std::pair(angleOf(start) * kInverseTurn, angleOf(end) * kInverseTurn))
                << x << ' ' << y;
            unlikeDivision += angleOf(start) * kInverseTurn != angleOf(start) / kTurn ? 1 : 0;
        }
    }
    // Dividing by a turn gives another last bit for some of these, which is what this is about.
    EXPECT_GT(unlikeDivision, 0);
}

TEST_F(PrimitivesTest, FilledPolygonIsUnlitAndMarkedWhenConcave)
{
    // The filled polygon of one point does not even make a segment, and the unfilled one goes
    // straight into the open segment.
    DrawPolygonItem({true, {{1, 1}}});
    DrawPolygonItem({false, kLShape});
    EXPECT_THAT(ChildNames("."), IsEmpty());
    EXPECT_EQ(Last().type, GeometryType::Polygon);

    DrawPolygon(kSquare, true, /*keepLights=*/true);
    EXPECT_THAT(Last("filled/edges_on").points, Near({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}));
    EXPECT_THAT(Texts("filled", Attribute::Visibility), ElementsAre("faces=on"));
    EXPECT_THAT(Texts("filled/edges_on", Attribute::Visibility), ElementsAre("edges=on"));

    // The polygon without lights has a segment beside "edges_on", so one drawn with keepLights is
    // not affected, and a concave one goes a level deeper. The faces are on by inheritance from
    // "filled". The six corners give 18 coordinates.
    DrawPolygonItem({true, kLShape});
    const std::string unlit = "filled/edges_on_lights_off";
    EXPECT_EQ(Last(unlit + "/concave").points.size(), 18U);
    EXPECT_THAT(Texts(unlit + "/concave", Attribute::Heuristics), ElementsAre("concave polygons"));
    EXPECT_THAT(Texts(unlit, Attribute::Visibility), ElementsAre("edges=on", "lights=off"));
    EXPECT_EQ(DrawnWith(GeometryKey(unlit, GeometryType::Polygon), Attribute::Visibility, "faces"), "on");
}

TEST(ConcavityTest, DoesNotDependOnWhereThePolygonStarts)
{
    const std::pair<Points, bool> cases[] = {
        {kSquare, false},
        {kLShape, true},
        // With a point on a side, with one that is on it but for rounding, and with a corner given twice.
        {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, true},
        {{{0, 0}, {0.1, 0.3}, {0.3, 0.9}, {0.7, 2.1}, {0.9, 2.7}, {-1, 2}}, false},
        {{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {1, 1}, {0, 2}}, true},
    };

    // The points are copied because each round turns them by one place. The closed variant repeats
    // its first point at the end, which must not change the answer.
    for (auto [points, concave] : cases) {
        for (std::size_t start = 0; start < points.size(); ++start) {
            Points closed = points;
            closed.push_back(points.front());
            EXPECT_EQ(IsConcavePolygon(points), concave) << start;
            EXPECT_EQ(IsConcavePolygon(closed), concave) << start;
            std::ranges::rotate(points, points.begin() + 1);
        }
    }
}

TEST_F(PrimitivesTest, FewPointsMakeAMarkerOrALine)
{
    const auto drawEachLength = [] {
        // Adds one corner at a time, so lengths 0 to 3 are drawn, first directly and then through
        // the buffer. The flush must empty the buffer even when it draws nothing, or a point would
        // carry over into the next length.
        for (Points points; points.size() <= 3; points.push_back(kSquare[points.size()])) {
            DrawPolylineItem({points});
            std::ranges::for_each(points, PushBufferPoint);
            FlushPolylineBuffer();
        }
    };
    using enum GeometryType;

    drawEachLength();
    // Lengths 0 and 1 draw nothing here. Two points are a polyline when drawn directly but a line
    // from the buffer; three are a polyline both ways.
    EXPECT_THAT(TypesIn("."), ElementsAre(Polyline, Line, Polyline, Polyline));
    EXPECT_THAT(Last().points, Near({0, 0, 0, 1, 0, 0, 1, 1, 0}));

    const SegmentScope model("2DMODEL/layer-1");
    drawEachLength();
    // Below a 2D model's segment a single point becomes a marker both ways. The model is
    // recognised although its name was given in capitals.
    EXPECT_THAT(TypesIn("2dmodel"), ElementsAre(Marker, Marker, Polyline, Line, Polyline, Polyline));
    EXPECT_THAT(Texts("2dmodel/layer-1", Attribute::Visibility), ElementsAre("markers=on"));
}

TEST_F(PrimitivesTest, PolygonOfTwoPointsIsDrawnFilledOrNot)
{
    const Points two = {{0, 0}, {1, 1}};
    DrawPolygonItem({false, two});
    EXPECT_EQ(Last().type, GeometryType::Polygon);
    EXPECT_THAT(Last().points, Near({0, 0, 0, 1, 1, 0}));

    // Two points are enough for a filled polygon, whereas a single one draws nothing.
    DrawPolygonItem({true, two});
    EXPECT_THAT(Last("filled/edges_on_lights_off").points, Near({0, 0, 0, 1, 1, 0}));
}
