/*
 * Builds viewer shells from triangle strips and compares the faces, normals, parameters and
 * options that reach the scene. Most cases start from a square made of two strips of three
 * vertices, where vertices 1 and 4 share a position, as do 2 and 3. Whether those pairs merge
 * decides the vertex count: 4 when both do, 6 when the strips stay apart. Other cases cover strip
 * groups, which yield a shell each, and counts that do not match their arrays.
 */
#include "model3d/geometry/face_shell.h"

#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"
#include "tests/support/solids.h"

#include <climits>

using standin::SurfaceDetails;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// The texture coordinates are x and y, moved by 1 so that none is 0.
FaceMesh TexturedSquare()
{
    FaceMesh mesh = SquareMesh();
    mesh.uvs = {1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2};
    return mesh;
}

/// The square's two strips as a group each, with a group of no vertices between them.
FaceMesh GroupedSquare()
{
    // The first group has its parameter flag off, yet the texture coordinates still cover all six
    // vertices, so the last group's begin at the fourth pair.
    const FaceMesh square = TexturedSquare();
    return {.stripGroups = StripGroupSet{3, {1, 1, 1}, {0, 1, 1}, {3, 0, 3}, square.points, square.normals},
            .uvs = square.uvs};
}

// Vertex n carries n, n, n, so the resulting parameters show which source vertex supplied them.
std::vector<float> VertexNumbersAsTriples() { return {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}; }

class FaceShellTest : public SceneTest {
protected:
    const SurfaceDetails& Surface(SceneKey key)
    {
        return std::get<SurfaceDetails>(viewer.tree.GetGeometry(key).details);
    }

    // Calls value() on the result, so it suits meshes that give one merged or torn shell; for a
    // mesh that yields no shell it throws.
    const SurfaceDetails& Build(const FaceMesh& mesh, std::uint32_t faceId = 1, bool keepCorners = false)
    {
        return Surface(BuildFaceShell(mesh, faceId, keepCorners).value().key);
    }
};

} // namespace

// The strip of five gives three triangles, the middle one with two corners swapped to keep the
// winding. The strip of one gives none but still uses up vertex number 5, so the last strip starts
// at 6.
TEST_F(FaceShellTest, TrianglesOfAStripKeepTheWindingOfTheFirst)
{
    const FaceMesh mesh = FlatMesh({5, 1, 3}, {0, 0, 0, 1, 1, 0, 1, 1, 2, 0, 9, 9, 5, 0, 6, 0, 5, 1});

    EXPECT_THAT(Build(mesh).faces, ElementsAre(3, 0, 1, 2, 3, 1, 3, 2, 3, 2, 3, 4, 3, 6, 7, 8));
}

TEST_F(FaceShellTest, StripsMergeAndTheLastVertexSuppliesTheValues)
{
    FaceMesh mesh = TexturedSquare();
    mesh.normals[3 * 3] = 0.01F; // About half a degree.
    mesh.extraParams = VertexNumbersAsTriples();

    const FaceShell shell = BuildFaceShell(mesh, 1, false).value();

    // Vertices 3 and 4 fold into 2 and 1. The merged vertices then show the triples 3, 3, 3 and 4,
    // 4, 4 and the tilted normal of vertex 3, because later values overwrite earlier ones.
    EXPECT_THAT(shell.vertexMap, ElementsAre(0, 1, 2, 2, 1, 3));
    EXPECT_EQ(shell.vertexCount, 4U);
    EXPECT_THAT(ChildNames("."), IsEmpty());
    const SurfaceDetails& surface = Surface(shell.key);
    EXPECT_THAT(surface.faces, ElementsAre(3, 0, 1, 2, 3, 2, 1, 3));
    EXPECT_THAT(surface.normals, ElementsAre(0, 0, 1, 0, 0, 1, 0.01F, 0, 1, 0, 0, 1));
    EXPECT_THAT(surface.parameters, ElementsAre(1, 1, 0, 0, 0, 2, 1, 4, 4, 4, 1, 2, 3, 3, 3, 2, 2, 5, 5, 5));
}

// Five triples for six vertices are dropped while the texture coordinates stay. Two pairs of
// coordinates are dropped as well, without the exception that eleven numbers cause in
// CountsBeyondTheArraysAreRefused.
TEST_F(FaceShellTest, ParametersThatDoNotFitAreLeftOut)
{
    FaceMesh mesh = TexturedSquare();
    mesh.extraParams.resize(5 * 3);
    EXPECT_THAT(Build(mesh).parameters, ElementsAre(1, 1, 2, 1, 1, 2, 2, 2));

    mesh.uvs.resize(2 * 2);
    mesh.extraParams.resize(2 * 3);
    EXPECT_THAT(Build(mesh).parameters, IsEmpty());
}

// A difference of 0.0000005 merges and one of 0.000002 does not; -1 merges with 1 as well. One
// jump parts the whole face: the count is 6, not 5, although vertices 1 and 4 still agree.
TEST_F(FaceShellTest, OnlyARealJumpInTheTextureKeepsTheStripsApart)
{
    // The u of vertex 3, where vertex 2 has 1.
    for (const auto& [u, vertexCount] :
         {std::pair{1.0000005F, 4U}, {1.000002F, 6U}, {-1.0F, 4U}, {0.0F, 6U}}) {
        FaceMesh mesh = TexturedSquare();
        mesh.uvs[3 * 2] = u;
        EXPECT_EQ(BuildFaceShell(mesh, 1, false)->vertexCount, vertexCount) << u;
    }
}

TEST_F(FaceShellTest, TornFaceKeepsItsOwnVerticesAndGetsAnOutline)
{
    FaceMesh mesh = TexturedSquare();
    mesh.uvs[3 * 2] = 7;

    const SurfaceDetails& surface = Build(mesh, 0x80000000);

    EXPECT_THAT(ChildNames("."), ElementsAre("b_nonoptim", "a_perim"));
    EXPECT_THAT(Texts("b_nonoptim", standin::Attribute::Visibility), ElementsAre("edges=(perimeters=off)"));
    EXPECT_EQ(GeometryIn("b_nonoptim").at(0).points, mesh.points);
    EXPECT_THAT(surface.faces, ElementsAre(3, 0, 1, 2, 3, 3, 4, 5));
    EXPECT_EQ(surface.normals, mesh.normals);
    EXPECT_EQ(surface.parameters, mesh.uvs);
    // The id is written as a signed 32-bit number, so 0x80000000 comes out negative. A torn face
    // carries it without mbdEnabled being set here.
    EXPECT_THAT(surface.options, ElementsAre(Pair("QXFaceId", "-2147483648")));
    ASSERT_EQ(GeometryIn("a_perim").size(), 1U);
    // Five points for four corners, as the outline returns to its start; the diagonal shared by
    // the two triangles is not in it.
    EXPECT_THAT(GeometryIn("a_perim")[0].points, ElementsAre(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0));
}

TEST_F(FaceShellTest, MergedShellCarriesItsFaceIdOnlyForModelBasedDefinition)
{
    EXPECT_THAT(Build(SquareMesh(), 42).options, IsEmpty());

    viewer.options.mbdEnabled = true;
    EXPECT_THAT(Build(SquareMesh(), 42).options, ElementsAre(Pair("QXFaceId", "42")));
}

TEST_F(FaceShellTest, CornersAreStitchedUnlessTheBodyKeepsThem)
{
    FaceMesh mesh = SquareMesh();
    mesh.normals[4 * 3] = 0.1F; // Nearly six degrees, so vertices 1 and 4 stay apart.

    EXPECT_THAT(Build(mesh, 1, true).faces, ElementsAre(3, 0, 1, 2, 3, 2, 3, 4));
    // Vertex 4 is number 3 after merging. The first triangle leaves the corner from 1 to 2 and the
    // second returns from 2 to 3, so the first takes 3 in after 1.
    EXPECT_THAT(Build(mesh, 1, false).faces, ElementsAre(4, 0, 1, 3, 2, 3, 2, 3, 4));
}

TEST_F(FaceShellTest, EachStripGroupGetsAShellOfItsOwn)
{
    viewer.options.mbdEnabled = true;
    FaceMesh mesh = GroupedSquare();
    // No result comes back for a grouped mesh, although its shells are built, as the four found
    // below show.
    EXPECT_FALSE(BuildFaceShell(mesh, 1, false));
    mesh.extraParams = VertexNumbersAsTriples();
    BuildFaceShell(mesh, 1, false);

    const auto shells = GeometryIn(".");
    const auto surface = [&](std::size_t i) { return std::get<SurfaceDetails>(shells[i].details); };
    // Two shells per build, as the empty group makes none. Indexes 0 and 1 belong to the first
    // build, 2 and 3 to the one with extra parameters.
    ASSERT_EQ(shells.size(), 4U);
    EXPECT_THAT(surface(0).parameters, IsEmpty());
    EXPECT_THAT(shells[1].points, ElementsAre(0, 1, 0, 1, 0, 0, 1, 1, 0));
    EXPECT_THAT(surface(1).faces, ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(surface(1).normals, ElementsAre(0, 0, 1, 0, 0, 1, 0, 0, 1));
    EXPECT_THAT(surface(1).parameters, ElementsAre(1, 2, 2, 1, 2, 2));
    EXPECT_THAT(surface(1).options, IsEmpty());
    EXPECT_THAT(surface(3).parameters, ElementsAre(1, 2, 3, 3, 3, 2, 1, 4, 4, 4, 2, 2, 5, 5, 5));
}

TEST_F(FaceShellTest, EmptyMeshesMakeNothing)
{
    std::vector meshes(3, SquareMesh());
    meshes[0].triangleCount = 0;
    meshes[1].stripCount = 0;
    meshes[2].stripLengths = {0, 0};

    for (const FaceMesh& mesh : meshes)
        EXPECT_FALSE(BuildFaceShell(mesh, 1, false));
    EXPECT_THAT(GeometryIn("."), IsEmpty());
}

// Any count but zero gives both triangles, eight entries in the face list, since the strips
// determine the faces.
TEST_F(FaceShellTest, TriangleCountIsNotTrusted)
{
    for (const int claim : {1, -1, INT_MAX}) {
        FaceMesh mesh = SquareMesh();
        mesh.triangleCount = claim;
        EXPECT_EQ(Build(mesh).faces.size(), 8U) << claim;
    }
}

TEST_F(FaceShellTest, CountsBeyondTheArraysAreRefused)
{
    // The mesh comes by value, so each case spoils a fresh copy and no fault carries over to the
    // next.
    const auto expectRefused = [](const char* fault, FaceMesh mesh, void (*spoil)(FaceMesh&)) {
        spoil(mesh);
        EXPECT_THROW(BuildFaceShell(mesh, 1, false), CInvalidArgException) << fault;
    };

    const FaceMesh single = TexturedSquare();
    expectRefused("strips", single, [](FaceMesh& mesh) { mesh.stripCount = 3; });
    expectRefused("negative strips", single, [](FaceMesh& mesh) { mesh.stripCount = -1; });
    // The lengths add up to 6, the true vertex count, so a check of the sum alone would let them
    // through.
    expectRefused("negative length", single, [](FaceMesh& mesh) { mesh.stripLengths = {9, -3}; });
    expectRefused("overflow", single, [](FaceMesh& mesh) { mesh.stripLengths = {INT_MAX, INT_MAX}; });
    expectRefused("points", single, [](FaceMesh& mesh) { mesh.points.pop_back(); });
    expectRefused("normals", single, [](FaceMesh& mesh) { mesh.normals.clear(); });
    expectRefused("uvs", single, [](FaceMesh& mesh) { mesh.uvs.pop_back(); });

    const FaceMesh grouped = GroupedSquare();
    expectRefused("groups", grouped, [](FaceMesh& mesh) { mesh.stripGroups->groupCount = 4; });
    expectRefused("flags", grouped, [](FaceMesh& mesh) { mesh.stripGroups->hasParameters.pop_back(); });
    expectRefused("group strips", grouped, [](FaceMesh& mesh) { mesh.stripGroups->stripsPerGroup[1] = -1; });
    expectRefused("group lengths", grouped,
                  [](FaceMesh& mesh) { mesh.stripGroups->stripLengths.pop_back(); });
    expectRefused("group points", grouped, [](FaceMesh& mesh) { mesh.stripGroups->points.pop_back(); });
    expectRefused("group normals", grouped, [](FaceMesh& mesh) { mesh.stripGroups->normals.pop_back(); });
    expectRefused("group uvs", grouped, [](FaceMesh& mesh) { mesh.uvs.pop_back(); });
}

// Three pairs are the smallest set a triangle can have, and they must not be dropped as the two
// pairs in ParametersThatDoNotFitAreLeftOut are.
TEST_F(FaceShellTest, OneTriangleKeepsItsThreePairsOfTextureCoordinates)
{
    FaceMesh mesh = FlatMesh({3}, {0, 0, 1, 0, 0, 1});
    mesh.uvs = {1, 1, 2, 1, 1, 2};
    EXPECT_THAT(Build(mesh).parameters, ElementsAre(1, 1, 2, 1, 1, 2));
}
