/*
 * Projects points onto a texture by box, plane, cylinder and sphere and compares the resulting
 * pairs. Generate wraps mapping and texture in visual properties, runs the generator and returns
 * its coordinates. ExpectPoints does this for one point at a time, so the tables below read as
 * point and expected pair.
 */
#include "model3d/appearance/texture_coordinates.h"

#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"

using testing::IsEmpty;

namespace {

std::vector<float>
Generate(const FaceMesh& mesh, const std::optional<uoKTAppearanceProperties>& mapping,
         const std::optional<uoMaterialTextureProperties>& texture = uoMaterialTextureProperties())
{
    const moVisualProperties_c properties{0, {{.texture = texture, .appearance = mapping}}};
    // The generator starts with old coordinates, so an empty result shows that they were cleared.
    TexCoordGenerator generator{mesh, {9, 9}};
    GenerateTextureCoordinates(generator, &properties);
    return generator.coordinates;
}

struct Projected {
    std::vector<float> given; ///< A point, or for the box a normal.
    std::vector<float> expected;
};

void ExpectPoints(const uoKTAppearanceProperties& mapping, std::initializer_list<Projected> cases)
{
    for (const auto& [point, expected] : cases)
        EXPECT_THAT(Generate({.points = point}, mapping), Near(expected)) << testing::PrintToString(point);
}

} // namespace

TEST(TextureCoordinatesTest, BoxTakesTheFirstSideThatTheNormalFacesMost)
{
    // The point used below lies at (1, 2, 3) from the centre, and the normal picks two of these
    // numbers and their signs. In the tie {1, 1, 0} x wins over y. In {0.5, 0, -0.6} the size
    // counts and not the sign, so the side is -z.
    const Projected cases[] = {
        {{1, 0, 0}, {2, 3}},  {{0, 1, 0}, {-1, 3}},  {{0, 0, 1}, {1, 2}}, {{-1, 0, 0}, {-2, 3}},
        {{0, -1, 0}, {1, 3}}, {{0, 0, -1}, {1, -2}}, {{1, 1, 0}, {2, 3}}, {{0.5, 0, -0.6}, {1, -2}},
    };
    FaceMesh mesh;
    std::vector<float> expected;
    for (const auto& [normal, pair] : cases) {
        mesh.points.insert(mesh.points.end(), {11, 22, 33});
        mesh.normals.insert(mesh.normals.end(), normal.begin(), normal.end());
        expected.insert(expected.end(), pair.begin(), pair.end());
    }
    const uoKTAppearanceProperties box{.mappingStyle = MappingStyle::Box, .center = {10, 20, 30}};
    EXPECT_THAT(Generate(mesh, box), Near(expected));

    // The normals must have as many floats as the points. One missing float is an error, not a
    // shorter result.
    mesh.normals.pop_back();
    EXPECT_THROW(Generate(mesh, box), CInvalidArgException);
}

TEST(TextureCoordinatesTest, PlaneSquaresItsDirections)
{
    // The directions are brought to length one, and the part of vDir along uDir is removed, which
    // leaves y and z. {7, 3, 4} less the centre is (6, 2, 3) and gives 2 and 3.
    ExpectPoints(
        {.mappingStyle = MappingStyle::Planar, .uDir = {0, 2, 0}, .vDir = {0, 5, 5}, .center = {1, 1, 1}},
        {{{7, 3, 4}, {2, 3}}, {{-7, 0, 1}, {-1, 0}}});
}

TEST(TextureCoordinatesTest, CylinderRunsCounterClockwiseAndEndsAtItsSeam)
{
    // A full turn is faceWidth, so 45 degrees give 1 of 8. The slanted vDir is squared to z, along
    // which v is the height above the centre. Angle 0 gives 8 instead of 0, also for points on the
    // axis, and only the centre itself gives 0.
    uoKTAppearanceProperties cylinder{
        .mappingStyle = MappingStyle::Cylindrical, .vDir = {1, 0, 1}, .center = {0, 0, 1}, .faceWidth = 8};
    ExpectPoints(cylinder, {{{3, 3, 1}, {1, 0}},
                            {{0, 3, 6}, {2, 5}},
                            {{-3, 0, 0}, {4, -1}},
                            {{0, -3, 1}, {6, 0}},
                            {{3, 0, 1}, {8, 0}},
                            {{0, 0, 5}, {8, 4}},
                            {{0, 0, -5}, {8, -6}},
                            {{0, 0, 1}, {0, 0}}});

    // Without a width u is 0 throughout, but the height is still measured.
    cylinder.faceWidth = 0;
    ExpectPoints(cylinder, {{{0, 3, 6}, {0, 5}}});
}

TEST(TextureCoordinatesTest, SphereRunsClockwiseAndDownFromItsPole)
{
    // Here v covers half a turn, from 0 at the pole to 8 at the opposite one: {3, 0, 4} lies 45
    // degrees from the pole and gives 2. u runs the other way round than on the cylinder, so -y
    // gives 2 and +y gives 6. At the poles u is 0.
    ExpectPoints(
        {.mappingStyle = MappingStyle::Spherical, .vDir = {0, 0, 2}, .center = {0, 0, 1}, .faceWidth = 8},
        {{{3, 0, 4}, {0, 2}},
         {{0, -3, 1}, {2, 4}},
         {{0, 3, -2}, {6, 6}},
         {{0, 0, 5}, {0, 0}},
         {{0, 0, -5}, {0, 8}},
         {{0, 0, 1}, {0, 0}}});
}

TEST(TextureCoordinatesTest, TextureMovesThenTurnsThenScales)
{
    // The point (1, 2) moves to (1.5, 3), turns to (-3, 1.5) and is scaled to (-30, 150). As the
    // two scales differ, scaling before the turn would give (-300, 15).
    const uoMaterialTextureProperties texture{.scale = {10, 100}, .transX = 0.5, .transY = 1, .angle = 90};

    EXPECT_THAT(Generate({.points = {0, 0, 0, 1, 2, 0}}, {{.mappingStyle = MappingStyle::Planar}}, texture),
                Near({-10, 50, -30, 150}));
}

TEST(TextureCoordinatesTest, NoneWithoutATextureAndAProjection)
{
    const FaceMesh mesh{.points = {1, 2, 3}};

    // A style without a projection, an unknown style and a missing mapping give nothing, even
    // though Generate supplies a texture by default. The last case has a projection but no
    // texture.
    EXPECT_THAT(Generate(mesh, {{.mappingStyle = MappingStyle::None}}), IsEmpty());
    EXPECT_THAT(Generate(mesh, {{.mappingStyle = MappingStyle{7}}}), IsEmpty());
    EXPECT_THAT(Generate(mesh, std::nullopt), IsEmpty());
    EXPECT_THAT(Generate(mesh, {{.mappingStyle = MappingStyle::Planar}}, std::nullopt), IsEmpty());
}
