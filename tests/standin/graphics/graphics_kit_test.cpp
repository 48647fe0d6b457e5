/*
 * Exercises the kit that edits the scene tree: naming, moving and deleting segments and geometry,
 * merging shell points, measuring bounds and refusing misuse. The tests call kit routines, many of
 * which act on the open segment, and look at the result through keys, paths or the tree itself. A
 * key outlives a move but not a deletion, and several tests rest on that.
 */
#include "standin/graphics/bounds.h"
#include "tests/support/scene_test.h"

#include <ranges>

using standin::GraphicsError;
using testing::ElementsAre;
using testing::Pair;

namespace {

class GraphicsKitTest : public SceneTest {
protected:
    // An existing path gives back its key, whereas an empty path makes a new unnamed segment on
    // each call.
    SceneKey Make(const char* path)
    {
        const SceneKey key = kit.OpenSegment(path);
        kit.CloseSegment();
        return key;
    }

    standin::GraphicsKit& kit = viewer.thread.kit;
};

const std::vector<float> kTriangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};

} // namespace

TEST_F(GraphicsKitTest, PathsIgnoreCaseAndKnowDotsAndUnnamedSegments)
{
    const SceneKey key = Make("2DModel/a");
    const SceneKey unnamed = Make("");

    EXPECT_EQ(Make("./2dmodel/b/../A"), key);
    EXPECT_EQ(Make(kit.ShowSegment(key).c_str()), key);
    EXPECT_EQ(Make(kit.ShowSegment(unnamed).c_str()), unnamed);
    EXPECT_NE(Make(""), unnamed);
    // Two unnamed children are there, because the path shown for the first one led back to it and
    // made no third. The name keeps its first spelling.
    EXPECT_THAT(ChildNames("."), ElementsAre("2DModel", "", ""));
}

TEST_F(GraphicsKitTest, MovingKeepsKeysAndDeletingKillsThem)
{
    const SceneKey inner = Make("a/b/c");
    kit.MoveByKey(Make("a/b"), "d");
    EXPECT_EQ(Make("d/b/c"), inner);
    EXPECT_FALSE(Exists("a/b"));
    // By now d holds b, so this move would put d below itself.
    EXPECT_THROW(kit.MoveByKey(Make("d"), "d/b"), GraphicsError);

    kit.DeleteSegment("d");
    EXPECT_THROW(kit.OpenSegmentByKey(inner), GraphicsError);
    EXPECT_NE(Make("d/b/c"), inner);
}

TEST_F(GraphicsKitTest, MovedShellKeepsItsKeyAndGoesWithItsNewOwner)
{
    const SceneKey shell = kit.InsertShell(kTriangle, std::vector{3, 0, 1, 2});
    kit.MoveByKey(shell, "owner");
    const auto [pointCount, faceListLength] = kit.ShowShellSize(shell);
    EXPECT_EQ(std::pair(pointCount, faceListLength), std::pair(3, 4));

    kit.DeleteSegment("owner");
    EXPECT_THROW(kit.ShowShellSize(shell), GraphicsError);
}

TEST_F(GraphicsKitTest, SiblingsAreStillFoundAfterMostOfThemHaveGone)
{
    std::map<std::string, SceneKey> keys;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "part" + std::to_string(i);
        keys[name] = Make(name.c_str());
    }
    // Names are compared as text, so part47 stays and part57 goes. Of the 1000 segments, 44 stay.
    const auto stays = [](const std::string& name) { return name.ends_with('7') && name < "part5"; };
    for (const auto& [name, key] : keys) {
        if (!stays(name))
            kit.DeleteByKey(key);
    }

    for (const auto& [name, key] : keys) {
        EXPECT_EQ(Exists(name), stays(name)) << name;
        EXPECT_EQ(viewer.tree.FindSegment(key), kit.FindPath(name)) << name;
    }
}

TEST_F(GraphicsKitTest, InkStaysInTheSegmentWhereItBegan)
{
    const auto inkIn = [&](std::string_view path) {
        std::vector<std::vector<float>> polylines;
        for (const standin::Geometry& geometry : SegmentAt(path).geometry | std::views::values)
            polylines.push_back(geometry.points);
        return polylines;
    };
    kit.InsertInk(1, 0, 0);
    kit.OpenSegment("inner");
    kit.InsertInk(2, 0, 0);
    kit.InsertInk(3, 0, 0);
    kit.CloseSegment();
    // The outer polyline is not continued after inner, so 4 starts a new one.
    kit.InsertInk(4, 0, 0);

    EXPECT_THAT(inkIn("."), ElementsAre(ElementsAre(1, 0, 0), ElementsAre(4, 0, 0)));
    EXPECT_THAT(inkIn("inner"), ElementsAre(ElementsAre(2, 0, 0, 3, 0, 0)));
}

// The first two face lists name point 3 where the points are 0 to 2, and promise four corners but
// give three. Three normals from point 1 on would need a fourth point, and so would a mesh of 2 by
// 2.
TEST_F(GraphicsKitTest, MisuseRaises)
{
    EXPECT_THROW(kit.InsertShell(kTriangle, std::vector{3, 0, 1, 3}), GraphicsError);
    EXPECT_THROW(kit.InsertShell(kTriangle, std::vector{4, 0, 1, 2}), GraphicsError);
    EXPECT_THROW(kit.SetVertexNormals(kit.InsertShell(kTriangle, std::vector{3, 0, 1, 2}), 1, kTriangle),
                 GraphicsError);
    EXPECT_THROW(kit.InsertMesh(2, 2, kTriangle), GraphicsError);
    EXPECT_THROW(kit.EndSegmentSearch(), GraphicsError);
    EXPECT_THROW(kit.DeleteSegment("."), GraphicsError);
    CloseModel();
    EXPECT_THROW(kit.CloseSegment(), GraphicsError);
}

TEST_F(GraphicsKitTest, OddOptionTextIsTakenAsFarAsItGoes)
{
    // The second a replaces the value under the first spelling, A, and an open backquote runs to
    // the end of the text.
    kit.SetUserOptions("A = 1, flag,, b = `x, y` , a=2, c = `open");

    EXPECT_THAT(SegmentAt(".").options, ElementsAre(Pair("A", "2"), Pair("b", "x, y"),
                                                    Pair("c", testing::EndsWith("open")), Pair("flag", "")));
}

TEST_F(GraphicsKitTest, BoundsFollowMatricesAndIncludes)
{
    kit.OpenSegment("shape");
    kit.InsertLine({0, 0, 0}, {1, 2, 0});
    // The shape includes itself, so measuring must not follow the circle for ever.
    kit.IncludeSegment(".");
    kit.CloseSegment();
    kit.OpenSegment("placed");
    kit.IncludeSegment("../shape");
    // The turn takes (1, 2) to (-2, 1) and the shift takes that to (8, 1), while the origin ends
    // at (10, 0).
    kit.RotateObject(0, 0, 90);
    kit.TranslateObject(10, 0, 0);
    kit.CloseSegment();

    const auto [low, high] = *ComputeBounds(viewer.tree, SegmentAt("placed"));
    EXPECT_THAT((std::vector{low.x, low.y, high.x, high.y}), Near({8, 0, 10, 1}));
}

TEST_F(GraphicsKitTest, OptimiserMergesOnlyWithinTheNormalTolerance)
{
    // Two triangles on one edge. At one end of it their normals are 10 degrees apart, at the other 90.
    const std::vector<float> points = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0};
    const std::vector<float> normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0.17365F, 0.98481F, 0, 1, 0, 0, 0, 1};
    const std::vector faces = {3, 0, 1, 2, 3, 3, 4, 5};

    // Point 3 merges into point 1 across 10 degrees. Point 4 lies on point 0 but stays apart at
    // 90, and points 4 and 5 are renumbered 3 and 4.
    EXPECT_THAT(kit.ComputeOptimizedShell(points, normals, faces, "normal tolerance = 20 deg").faces,
                ElementsAre(3, 0, 1, 2, 3, 1, 3, 4));
    EXPECT_EQ(kit.ComputeOptimizedShell(points, normals, faces, "normal tolerance = 5 deg").faces, faces);
}

TEST_F(GraphicsKitTest, VeryDeepTreeIsBuiltMeasuredAndDeleted)
{
    std::string path = "top";
    // One nested call per level could exhaust the stack at this depth.
    for (int i = 0; i < 100000; ++i)
        path += "/a";
    kit.OpenSegment(path.c_str());
    kit.InsertMarker({1, 2, 3});
    kit.CloseSegment();

    EXPECT_EQ(ComputeBounds(viewer.tree, SegmentAt("top"))->high.z, 3);
    kit.DeleteSegment("top");
    EXPECT_FALSE(Exists("top"));
}

TEST_F(GraphicsKitTest, OnlyTheRecentTextsOfAnAttributeAreSearchedForARepeat)
{
    for (int i = 0; i < 1000; ++i)
        kit.SetColor(std::to_string(i));
    // 900 is recent enough to be found and moves to the end, while 0 is too old and is added
    // again, which makes 1000 + 1 texts.
    kit.SetColor("900");
    kit.SetColor("0");

    const std::vector<std::string> texts = Texts(".", standin::Attribute::Color);
    ASSERT_EQ(texts.size(), 1001U);
    EXPECT_THAT(std::vector(texts.end() - 3, texts.end()), ElementsAre("999", "900", "0"));
}
