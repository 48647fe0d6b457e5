/*
 * Builds weld beads from a centreline and checks the shells, colours and segments of the tube.
 * Bead makes a straight one along z with points 1 apart, so two or more points give one band fewer
 * than there are points, plus two caps. Draw supplies the 2D model that the tube needs; calling
 * DrawWeldBead without one leaves just the named segment.
 */
#include "drawing2d/items/weld_beads.h"

#include "tests/drawing2d/items/model_2d_fixture.h"

#include <cmath>
#include <numeric>

using standin::Attribute;
using standin::Geometry;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Of radius 0.5, up the z axis.
uoDisplayPipeSpline_c Bead(int id, CString name, int pointCount)
{
    uoDisplayPipeSpline_c bead{id, std::move(name), {}, 0.5, {0x0000FF, 0x00FF00, 0xFF0000}};
    for (int i = 0; i < pointCount; ++i)
        bead.centreline.push_back({0, 0, 1. * i});
    return bead;
}

std::vector<int> StripsOf(const Geometry& shell)
{
    return std::get<standin::SurfaceDetails>(shell.details).faces;
}

// Gives a header, the numbers from 0 to count - 1, then the tail: Counting(4, 2, {0, 1}) is 4, 0,
// 1, 0, 1.
std::vector<int> Counting(int header, int count, std::initializer_list<int> tail = {})
{
    std::vector<int> list(1 + count, header);
    std::iota(list.begin() + 1, list.end(), 0);
    list.insert(list.end(), tail);
    return list;
}

mgPoint_c Vertex(const Geometry& shell, std::size_t index)
{
    return {shell.points.at(3 * index), shell.points.at(3 * index + 1), shell.points.at(3 * index + 2)};
}

} // namespace

using WeldBeadsTest = Model2DTest;

TEST_F(WeldBeadsTest, BeadIsAClosedTubeThatFacesOutwards)
{
    Draw({PenItem(3), Item(DIT_WeldBead, Bead(7, L"Fillet", 3))});

    const std::vector<Geometry> shells = GeometryIn("2dmodel/welds/weld-7");
    ASSERT_THAT(shells, SizeIs(4));
    // Sixteen sides make 32 vertices, and repeating 0 and 1 closes the tube, 34 indices in all. A
    // cap is a fan, told by its negative header: the centre and 17 rim vertices, the last in the
    // same place as the first.
    EXPECT_EQ(StripsOf(shells[1]), Counting(34, 32, {0, 1}));
    EXPECT_EQ(StripsOf(shells[2]), Counting(-18, 18));
    for (std::size_t i = 0; i < 34; ++i) {
        const auto [x, y, z] = Vertex(shells[1], i);
        EXPECT_NEAR(std::hypot(x, y), 0.5, 1e-6);
        // Vertices alternate between the two rings of the second band, the far one at z = 2 first.
        // Swapping them would turn the faces inwards.
        EXPECT_EQ(z, i % 2 == 0 ? 2 : 1);
    }
    EXPECT_EQ(Vertex(shells[3], 0), (mgPoint_c{0, 0, 2}));
    EXPECT_EQ(Vertex(shells[3], 17), Vertex(shells[3], 1));
    for (const Geometry& shell : shells) {
        const mgPoint_c first = Vertex(shell, 0);
        const mgVector_c normal = (Vertex(shell, 1) - first) * (Vertex(shell, 2) - first);
        // (0, 0, 1) is the middle of the bead, so the normal of a shell's first triangle faces
        // outwards when it points away from there.
        EXPECT_GT(normal % (first - mgPoint_c{0, 0, 1}), 0);
    }
}

TEST_F(WeldBeadsTest, CapsTakeTheColorOfTheLastBand)
{
    Draw({Item(DIT_WeldBead, Bead(7, L"Fillet", 3))});

    std::vector<std::string> colors;
    for (const auto& [key, piece] : SegmentAt("2dmodel/welds/weld-7").children)
        colors.push_back(piece->attributes.at(Attribute::Color).at(0));
    const std::string green = "face=(diffuse=r=0.000000 g=1.000000 b=0.000000)";
    // Three points make two bands, red and green. Both caps repeat the green, and the third colour
    // goes unused.
    EXPECT_THAT(colors, ElementsAre("face=(diffuse=r=1.000000 g=0.000000 b=0.000000)", green, green, green));
}

TEST_F(WeldBeadsTest, PiecesOfOneWeldShareItsSegment)
{
    Draw({Item(DIT_WeldBead, Bead(7, L"Old", 2)), Item(DIT_WeldBead, Bead(8, L"Dot", 1)),
          Item(DIT_WeldBead, Bead(7, L"Fillet, left", 2)), Item(DIT_WeldBead, Bead(9, L"", 0))});

    EXPECT_THAT(ChildNames("2dmodel/welds"), ElementsAre("weld-7", "weld-8", "weld-9"));
    // Each two-point bead of weld 7 gives one band and two caps, so 3 + 3. The beads with one
    // point or none have segments but no geometry.
    EXPECT_THAT(GeometryIn("2dmodel/welds"), SizeIs(6));
    // The later piece renames the weld, comma included.
    EXPECT_EQ(Option("2dmodel/welds/weld-7", "displayname"), "Fillet, left");
    EXPECT_EQ(Option("2dmodel/welds/weld-7", "ids"), "7");
    EXPECT_THAT(Texts("2dmodel/welds", Attribute::RenderingOptions),
                ElementsAre("attribute lock = (visibility = edges)", "face displacement = 3"));
}

TEST_F(WeldBeadsTest, WithoutA2DModelAWeldHasItsSegmentButNoTube)
{
    DrawWeldBead(Bead(7, L"Fillet", 2));

    EXPECT_EQ(Option("welds/weld-7", "displayname"), "Fillet");
    EXPECT_THAT(GeometryIn("."), IsEmpty());
}
