/*
 * Translates lights, floor, walls and background of the reader's scene into three separate records
 * and sends each to the document's scene manager. The three entry points share no state and can be
 * called in any order. Floor and environment records carry a flag that tells whether they are set,
 * so a model without a scene still sends something that replaces the previous one. Lights have no
 * such record: an empty list sends nothing.
 */
#include "model3d/appearance/render_scene.h"

#include "addin/core/transforms.h"
#include "model3d/appearance/material_records.h"
#include "model3d/appearance/viewer_values.h"
#include "platform/viewer/render_scene.h"

#include <algorithm>
#include <cmath>

namespace {

/// The kind of scene whose floor follows its transform.
constexpr int kTransformedScene = 7;

EGeoPoint ToViewerVector(const mgVector_c& vector)
{
    return ToScenePoint(mgPoint_c{vector.x, vector.y, vector.z});
}

EKT_Scene_Light LightRecord(const moLight_c& light, EKT_Scene_Light::Kind kind)
{
    EKT_Scene_Light record{
        .kind = kind,
        .levels = {static_cast<float>(light.level1), static_cast<float>(light.level2),
                   static_cast<float>(light.level3)},
        .color = ToViewerColor(light.colour),
        .flagA = light.markA == 0,
        .flagB = light.markB != 0,
        .position = ToScenePoint(light.position),
    };
    // Direction and extras are filled for spot lights alone; point and directional lights keep the
    // record's defaults there.
    if (kind == EKT_Scene_Light::Kind::Spot) {
        record.direction = ToViewerVector(light.direction);
        record.extras = {static_cast<float>(light.extra1), static_cast<float>(light.extra2)};
    }
    return record;
}

void AddLight(const moLight_c& light, EKT_Scene_LightData& data)
{
    switch (light.getLightType()) {
    // Ambient light has no entry in the list of lights. It sets one level and one colour for the
    // whole record, and its other two levels are not used.
    case moLight_c::Type::Ambient:
        data.SetAmbient(static_cast<float>(light.level1));
        return data.SetAmbientColor(ToViewerColor(light.colour));
    case moLight_c::Type::Spot:
        return data.AddLight(LightRecord(light, EKT_Scene_Light::Kind::Spot));
    case moLight_c::Type::Point:
        return data.AddLight(LightRecord(light, EKT_Scene_Light::Kind::Point));
    case moLight_c::Type::Directional:
        return data.AddLight(LightRecord(light, EKT_Scene_Light::Kind::Directional));
    }
}

EKT_Scene_Wall WallRecord(const qxWall_c& wall)
{
    EKT_Scene_Wall record{.flag = wall.mark == 1};
    // The copy does not check the size of its target, so record.points must have room for all of
    // the wall's points.
    std::ranges::transform(wall.points, record.points.begin(), ToViewerPoint);
    // An appearance is not required, so a wall with plain material values still gets them. Without
    // a material the record's default stays.
    if (const moVisualProperties_c* properties = wall.getVizProp(); properties && properties->material)
        FillMaterialRecord(&*properties->material, record.material, properties->color,
                           /*requireAppearance=*/false);
    return record;
}

EKT_Scene_Wall FloorRecord(const qxWall_c& floor)
{
    EKT_Scene_Wall record = WallRecord(floor);
    const EKT_Data_KTAppearance* appearance = record.material.GetKTAppearancesData();
    // This appearance switches the flag off whatever the wall's mark says. The name is read from
    // the material that WallRecord has just filled.
    if (appearance && appearance->GetMaterialName() == "TransparentFloor")
        record.flag = false;
    return record;
}

EKT_Scene_SceneData FloorAndWalls(const qxScene_c& scene)
{
    EKT_Scene_SceneData data;
    std::vector<EKT_Scene_Wall> walls;
    for (const auto& [key, wall] : scene.walls) {
        if (!wall || !wall->isShown())
            continue;
        // The entry with the first key is the floor. When it is hidden or null, no floor is set,
        // and the next entry remains a wall instead of taking its place.
        if (key == scene.walls.begin()->first) {
            data.SetIsFloorSet(true);
            data.SetFloor(FloorRecord(*wall));
        } else {
            walls.push_back(WallRecord(*wall));
        }
    }
    data.SetIsSet(true);
    data.SetWalls(walls);
    data.SetFloorReflectivity(scene.floorReflectivity);
    return data;
}

// The low byte of the whole part, taken so that no value is too large to convert.
std::uint32_t ChannelByte(double channel)
{
    // 1.0 gives 255, and 2.0 gives 510, which wraps to 254. A negative value wraps as well: -1.0
    // gives -255 and so 1. For an infinite channel fmod returns NaN, which ends as 0 like NaN
    // itself.
    const double remainder = std::fmod(channel * 255, 256);
    return std::isnan(remainder) ? 0 : static_cast<std::uint8_t>(static_cast<int>(remainder));
}

EColor BackgroundColor(const kqSceneData_c::Color& color)
{
    const auto [red, green, blue] = color;
    // Packs red into the lowest byte, then green and blue: (1, 0.5, 0) gives 255 and 127, so
    // 0x007FFF.
    return ToViewerColor(ChannelByte(red) | ChannelByte(green) << 8 | ChannelByte(blue) << 16);
}

mgVector_c UpVector(const qxScene_c& scene)
{
    // Here the up direction is the Y axis carried through the scene's transform. For other kinds
    // it is the normal of the floor, and the floor's point is dropped.
    if (scene.kind == kTransformedScene)
        return mgVector_c{0, 1, 0} * scene.xform;
    mgPoint_c point;
    mgVector_c normal;
    scene.getFloorLocation(point, normal);
    return normal;
}

EKT_Scene_EnvironmentData Environment(const qxScene_c& scene, const kqSceneData_c& background)
{
    EKT_Scene_EnvironmentData data;
    data.SetIsSet(true);
    data.SetBGType(background.backgroundType);
    data.SetBGImageType(background.backgroundImageType);
    data.SetBGColor1(BackgroundColor(background.backgroundColour1));
    data.SetBGColor2(BackgroundColor(background.backgroundColour2));
    data.SetEnvMapName(background.getBackgroundEnvImage());
    data.SetBackgroundEnvMapName(background.getBackgroundImage());
    data.SetDoesBackgroundRotate(background.backgroundRotates == 1);
    data.SetUpVector(ToViewerVector(UpVector(scene)));
    data.SetUpVectorRotation(static_cast<float>(scene.upRotation));
    return data;
}

template <class Record>
Record NotSet()
{
    Record record;
    record.SetIsSet(false);
    return record;
}

} // namespace

void SetSceneLights(EDocument& document, const LightList& lights)
{
    if (lights.empty())
        return;
    EKT_Scene_LightData data;
    // Null entries are skipped. A list that holds nothing else still sends its empty record,
    // unlike an empty list.
    for (const auto& light : lights) {
        if (light)
            AddLight(*light, data);
    }
    document.KTSceneMgr().SetLightData(data);
}

void SetSceneFloorAndWalls(EDocument& document, const qxScene_c* scene)
{
    document.KTSceneMgr().SetSceneData(scene ? FloorAndWalls(*scene) : NotSet<EKT_Scene_SceneData>());
}

void SetSceneEnvironment(EDocument& document, const qxScene_c* scene)
{
    // The background lives in sceneData, so a scene without it counts as having no environment,
    // although its floor and walls are still sent.
    document.KTSceneMgr().SetEnvironmentData(scene && scene->sceneData
                                                 ? Environment(*scene, *scene->sceneData)
                                                 : NotSet<EKT_Scene_EnvironmentData>());
}
