/*
 * Checks that sketch texts get numbered segments of their own, so that the matrix of one text
 * cannot move another.
 */
#include "drawing2d/items/sketch_text.h"

#include "tests/support/scene_test.h"

using SketchTextTest = SceneTest;

TEST_F(SketchTextTest, EachTextKeepsItsOwnPlacementAndScale)
{
    DrawSketchText({{1, 2, 3}, mg_TranslateXform({5, 0, 0}), 0, L"first"});
    DrawSketchText({{}, mg_TranslateXform({0, 7, 0}), 2, L"second"});
    DrawSketchText({.text = L"third"});

    EXPECT_THAT(ChildNames("."), testing::ElementsAre("sketchtext", "sketchtext1", "sketchtext2"));
    EXPECT_THAT(GeometryIn("sketchtext").at(0).points, Near({1, 2, 3}));
    EXPECT_EQ(std::get<standin::TextDetails>(GeometryIn("sketchtext1").at(0).details).text, "second");
    EXPECT_THAT(SegmentAt("sketchtext").matrix.value(),
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}));
    // The scale is applied after the placement, so a shift of 7 becomes 14. The scale of 0 given
    // for the first text counts as 1.
    EXPECT_THAT(SegmentAt("sketchtext1").matrix.value(),
                MatrixNear({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 14, 0, 1}));
}
