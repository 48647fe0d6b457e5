/*
 * Checks how a fill region turns loose segments into a shell: closed loops become faces, the
 * outline is put ahead of its holes, and a loop left open is dropped. AddSquare feeds the loops
 * side by side, and the shell is read back from the segment "filled".
 */
#include "drawing2d/items/fill_region.h"

#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// With three sides the last corner is not joined to the first, so the loop stays open.
void AddSquare(FillRegion& region, double low, double high, std::size_t sides = 4)
{
    const mgPoint_c corners[] = {{low, low, 0}, {high, low, 0}, {high, high, 0}, {low, high, 0}};
    for (std::size_t i = 0; i < sides; ++i)
        region.AddSegment(corners[i], corners[(i + 1) % 4]);
}

} // namespace

using FillRegionTest = SceneTest;

TEST_F(FillRegionTest, OutlineComesFirstWhereverItWasAmongItsHoles)
{
    FillRegion region;
    AddSquare(region, 1, 2);
    AddSquare(region, 0, 5);
    AddSquare(region, 3, 4);
    AddSquare(region, 8, 9, /*sides=*/3);

    DrawFillRegion(region);

    const standin::Geometry shell = GeometryIn("filled").at(0);
    // A run is a vertex count followed by its indices, with a negative count for a hole. The run
    // 4, 0 to 3 is the square from 0 to 5, though it was added second; the holes keep the order
    // they were added in.
    EXPECT_THAT(std::get<standin::SurfaceDetails>(shell.details).faces,
                ElementsAre(4, 0, 1, 2, 3, -4, 4, 5, 6, 7, -4, 8, 9, 10, 11));
    EXPECT_THAT(shell.points, Near({0, 0, 0, 5, 0, 0, 5, 5, 0, 0, 5, 0, 1, 1, 0, 2, 1, 0,
                                    2, 2, 0, 1, 2, 0, 3, 3, 0, 4, 3, 0, 4, 4, 0, 3, 4, 0}));
    EXPECT_THAT(Texts("filled", standin::Attribute::Visibility), ElementsAre("faces=on"));
}

TEST_F(FillRegionTest, RegionWithoutAClosedLoopMakesNoSegment)
{
    FillRegion region;
    DrawFillRegion(region);
    AddSquare(region, 0, 1, /*sides=*/3);
    DrawFillRegion(region);

    EXPECT_THAT(ChildNames("."), IsEmpty());
}
