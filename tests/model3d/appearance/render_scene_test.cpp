/*
 * Hands lights, walls and surroundings of a scene to the three setters and reads back what they
 * store in document.renderScene. Light and Wall build input whose fields hold telling values, so
 * that a test can see where each one arrives. The setters replace earlier results in the same
 * document, except where a test shows that they are kept.
 */
#include "model3d/appearance/render_scene.h"

#include "tests/model3d/appearance/plain_values.h"
#include "tests/support/scene_test.h"

#include <numbers>

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

using Kind = EKT_Scene_Light::Kind;
using RenderSceneTest = SceneTest;

namespace {

std::shared_ptr<moLight_c> Light(int type, double level = 1)
{
    // Both fives feed flags, yet they come out as false and true, so the two fields are not judged
    // by the same rule.
    return std::make_shared<moLight_c>(
        moLight_c{moLight_c::Type{type}, level, 2, 3, 0x102030, 5, 5, {4, 5, 6}, {7, 8, 9}, 10, 11});
}

std::shared_ptr<qxWall_c> Wall(int mark, const wchar_t* shader, bool shown = true)
{
    const moVisualProperties_c look{0x102030, {{.appearance = {{.shaderName = shader}}}}};
    auto wall = std::make_shared<qxWall_c>(qxWall_c{.shown = shown, .mark = mark});
    // Only the last corner is set, which is enough to see that the whole row of points is copied.
    wall->points.back() = {1, 2, 3};
    wall->visualProperties = std::make_shared<moVisualProperties_c>(look);
    return wall;
}

} // namespace

TEST_F(RenderSceneTest, LightsAreSortedIntoAmbientAndThreeKinds)
{
    // Type 1 is ambient light, and the later one replaces the earlier: the level is 0.5, not the
    // sum 0.75. The null entry is skipped, and the other four lights yield three, as one type has
    // no counterpart.
    SetSceneLights(document,
                   {Light(1, 0.25), Light(2), nullptr, Light(3), Light(4), Light(5), Light(1, 0.5)});
    // An empty list leaves the lights stored before as they are.
    SetSceneLights(document, {});

    const EKT_Scene_LightData& data = document.renderScene.lightData.value();
    EXPECT_EQ(std::tuple(data.ambient, Packed(data.ambientColor)), std::tuple(0.5, 0x102030));
    const auto kind = [](int number) { return Field(&EKT_Scene_Light::kind, Kind{number}); };
    ASSERT_THAT(data.lights, ElementsAre(kind(1), kind(2), kind(0)));

    const EKT_Scene_Light& spot = data.lights[0];
    EXPECT_THAT(spot.levels, ElementsAre(1, 2, 3));
    EXPECT_EQ(std::tuple(Packed(spot.color), spot.flagA, spot.flagB), std::tuple(0x102030, false, true));
    EXPECT_THAT(Xyz(spot.position), Near({4, 5, 6}));
    EXPECT_THAT(Xyz(spot.direction), Near({7, 8, 9}));
    EXPECT_THAT(spot.extras, ElementsAre(10, 11));
    // This kind gets no direction, although its source light had {7, 8, 9}.
    EXPECT_THAT(Xyz(data.lights[1].direction), Near({0, 0, 0}));
}

TEST_F(RenderSceneTest, OnlyTheVeryFirstWallCanBeTheFloor)
{
    // The wall with the lowest key, -4, becomes the floor. The null wall is passed over and the
    // other two stay walls.
    qxScene_c scene{
        .walls = {{-4, Wall(1, L"Oak")}, {2, nullptr}, {3, Wall(1, L"TransparentFloor")}, {5, Wall(2, L"")}},
        .floorReflectivity = 0.5};
    // A wall without visual properties is still sent.
    scene.walls[5]->visualProperties = nullptr;
    const auto send = [&] {
        SetSceneFloorAndWalls(document, &scene);
        return document.renderScene.sceneData.value();
    };

    const EKT_Scene_SceneData data = send();
    EXPECT_TRUE(data.isSet && data.isFloorSet && data.floor.flag);
    EXPECT_EQ(data.floorReflectivity, 0.5);
    EXPECT_THAT(Xyz(data.floor.points.back()), Near({1, 2, 3}));
    EXPECT_EQ(Packed(data.floor.material.appearance.value().color2), 0x102030);
    EXPECT_THAT(data.walls,
                ElementsAre(Field(&EKT_Scene_Wall::flag, true), Field(&EKT_Scene_Wall::flag, false)));

    // This shader name clears the flag of the floor, while wall 3 has the same name and mark and
    // keeps its flag.
    scene.walls[-4] = Wall(1, L"TransparentFloor");
    EXPECT_FALSE(send().floor.flag);

    // When the first wall is hidden there is no floor at all. The next wall does not move up, so
    // two walls remain.
    scene.walls[-4] = Wall(1, L"Oak", false);
    EXPECT_FALSE(send().isFloorSet);
    EXPECT_THAT(send().walls, SizeIs(2));
}

TEST_F(RenderSceneTest, EnvironmentTruncatesItsColoursAndFindsItsUpVector)
{
    qxScene_c scene{.floorNormal = {1, 0, 0},
                    .sceneData = {{2, 3, {0.999, 1, 2}, {-0.01, 1e300, 1e308}, L"sky.hdr", L"back.png", 1}},
                    .xform = mg_RotateXform(std::numbers::pi / 2, {1, 0, 0}),
                    .upRotation = 0.25};
    SetSceneEnvironment(document, &scene);

    const EKT_Scene_EnvironmentData& data = document.renderScene.environmentData.value();
    EXPECT_EQ(std::tuple(data.isSet, data.backgroundType, data.backgroundImageType, data.envMapName,
                         data.backgroundEnvMapName, data.backgroundRotates, data.upVectorRotation),
              std::tuple(true, 2, 3, "sky.hdr", "back.png", true, 0.25));
    // Channels are multiplied by 255, truncated and cut to their low byte, not clamped: 0.999
    // gives 254, 2 gives 510 and so 0xFE, -0.01 gives -2 and again 0xFE. The huge values end as 0.
    EXPECT_EQ(Packed(data.backgroundColor1), 0xFEFFFE);
    EXPECT_EQ(Packed(data.backgroundColor2), 0x0000FE);
    // The floor normal lies on the axis of the rotation and so comes through unchanged.
    EXPECT_THAT(Xyz(data.upVector), Near({1, 0, 0}));

    // For this kind the floor normal no longer determines the up vector.
    scene.kind = 7;
    SetSceneEnvironment(document, &scene);
    EXPECT_THAT(Xyz(document.renderScene.environmentData->upVector), Near({0, 0, 1}));
}

TEST_F(RenderSceneTest, WhatIsMissingIsSentAsNotSet)
{
    const qxScene_c withoutData;
    SetSceneFloorAndWalls(document, nullptr);
    SetSceneEnvironment(document, &withoutData);

    // The records exist even without input and say themselves that they are not set. If none were
    // stored, value() would throw.
    EXPECT_FALSE(document.renderScene.sceneData.value().isSet);
    EXPECT_FALSE(document.renderScene.environmentData.value().isSet);
}
