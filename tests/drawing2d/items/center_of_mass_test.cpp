/*
 * Draws center of mass markers and checks their segments, settings and glyph data. The glyphs are
 * compared by length and checksum, so the test notices a changed byte without holding the data
 * itself.
 */
#include "tests/drawing2d/items/model_2d_fixture.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

uoDisplayItem_c Marker(int kind) { return Item(DIT_CenterOfMass, CenterOfMassRecord{{1, 2, 3}, kind}); }

// FNV-1a
std::uint32_t Checksum(std::span<const std::int8_t> bytes)
{
    // The bytes are signed, so each is made unsigned before it is mixed in; otherwise -1 would
    // flip all 32 bits instead of the low eight. The product wraps modulo 2 to the 32nd, as the
    // checksum requires.
    std::uint32_t sum = 2166136261;
    for (const std::int8_t byte : bytes)
        sum = (sum ^ static_cast<std::uint8_t>(byte)) * 16777619;
    return sum;
}

} // namespace

using CenterOfMassTest = Model2DTest;

TEST_F(CenterOfMassTest, EachKindHasItsSegmentAndItsGlyphByteForByte)
{
    const struct {
        std::string name;
        std::size_t size;
        std::uint32_t checksum;
    } glyphs[] = {
        {"centerofmass", 111, 0x12C30859},         {"refcenterofmass", 121, 0x257DF2B7},
        {"partcenterofmass", 266, 0x2486D1B0},     {"refcenterofmass", 121, 0x257DF2B7},
        {"assemblycenterofmass", 302, 0xEA336756}, {"usercenterofmass", 185, 0x223E43AB},
        {"userpartcenterofmass", 185, 0xE5C8BC06}, {"userassemblycenterofmass", 185, 0xD43FF94F},
    };
    // The position in the table is the kind, from 0 to 7, so rows must not be reordered. Kinds 1
    // and 3 share one name and glyph.
    for (int kind = 0; const auto& [name, size, checksum] : glyphs) {
        SCOPED_TRACE(name);
        Draw({Marker(kind++)});

        EXPECT_THAT(Texts("2dmodel/" + name + "es", Attribute::MarkerSymbol), ElementsAre(name));
        EXPECT_THAT(viewer.tree.glyphs.at(name), SizeIs(size));
        EXPECT_EQ(Checksum(viewer.tree.glyphs.at(name)), checksum);
    }
}

TEST_F(CenterOfMassTest, MarkersOfOneKindShareASegmentAndUnknownKindsHaveNone)
{
    // Kinds 8 and -1 lie just outside the range on either side. They must add neither a segment
    // nor a marker, which leaves the two of kind 0.
    Draw({Marker(0), Marker(8), Marker(-1), Marker(0)});

    const std::string markers = "2dmodel/centerofmasses";
    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("layer-1", "centerofmasses"));
    ASSERT_THAT(GeometryIn(markers), SizeIs(2));
    EXPECT_THAT(GeometryIn(markers)[0].points, ElementsAre(1, 2, 3));
    EXPECT_THAT(Texts(markers, Attribute::Visibility), ElementsAre("markers=on"));
    EXPECT_THAT(Texts(markers, Attribute::MarkerSize), ElementsAre("2"));
}
