/*
 * Describes how a document is rendered, as one JSON object: its materials, decals, textures,
 * lights, floor and environment. RenderingJson gathers the parts, and the JSON library turns each
 * record into a value through the to_json functions, which call on each other for nested records.
 * Records that may be missing become null, so their keys are there in any case. Materials are
 * stored by segment key, and the viewer's tree is needed to turn those keys into paths.
 */
#include "host/rendering_json.h"

namespace {

// A Json made from nothing is null. The record's own to_json is used only when there is a record.
template <class Record>
Json OrNull(const std::optional<Record>& record)
{
    return record ? Json(*record) : Json();
}

} // namespace

// The JSON library finds these by their argument's namespace, which is the global one.

static void to_json(Json& json, const EColor& color)
{
    // An array in the order red, green, blue, without names.
    json = {color.GetRed(), color.GetGreen(), color.GetBlue()};
}

// Scale and offset are pairs, with the value for u or x first.
static void to_json(Json& json, const EKT_Data_Texture& texture)
{
    json = {
        {"file", texture.filename},
        {"scale", {texture.uScale, texture.vScale}},
        {"offset", {texture.transX, texture.transY}},
        {"angle", texture.angle},
        {"render_mode", texture.renderMode},
    };
}

static void to_json(Json& json, const EKT_Data_KTAppearance& appearance)
{
    json = {
        {"name", appearance.materialName},
        {"mapping_mode", appearance.mappingMode},
        {"color1", appearance.color1},
        {"color2", appearance.color2},
        {"u_direction", appearance.uDir},
        {"v_direction", appearance.vDir},
        {"center", appearance.center},
        {"face_width", appearance.faceWidth},
        {"color_form", appearance.colorForm},
        {"reflectivity", appearance.reflectivity},
        {"color_mix", appearance.colorMix},
        {"shader_type", appearance.shaderType},
        {"bump_file", appearance.bumpTextureFilename},
        {"bump_strength", appearance.bumpStrength},
        {"displacement_distance", appearance.displacementDistance},
        {"bump_is_stencil_map", appearance.customBumpIsStencilMap},
    };
}

// A material without an appearance or a texture still has both keys, with null as their value.
static void to_json(Json& json, const EKT_Data_Material& material)
{
    json = {
        {"ambient", material.ambient},
        {"diffuse", material.diffuse},
        {"specular", material.specular},
        {"shininess", material.shininess},
        {"transparency", material.transparency},
        {"emission", material.emission},
        {"appearance", OrNull(material.appearance)},
        {"texture", OrNull(material.texture)},
    };
}

// The type is nested in the decal's class, but its namespace is still the global one, so the
// library finds this function as well.
static void to_json(Json& json, const EKT_Data_Decal::EKT_Data_DecalFace& face)
{
    json = {{"id", face.faceId},
            {"path", face.segmentPath},
            {"prefix", face.pathPrefix},
            {"values", face.values}};
}

static void to_json(Json& json, const EKT_Data_Decal& decal)
{
    json = {
        {"mapping_type", decal.mappingType}, {"u_direction", decal.uDir},
        {"v_direction", decal.vDir},         {"center", decal.center},
        {"face_width", decal.faceWidth},     {"mask_type", decal.maskType},
        {"mask_file", decal.maskFilename},   {"mask_invert", decal.maskInvert},
        {"color_masks", decal.colorMasks},   {"texture", decal.texture},
        {"material", decal.material},        {"faces", decal.faces},
    };
}

// Both flags go into one array, flagA first.
static void to_json(Json& json, const EKT_Scene_Light& light)
{
    json = {
        {"kind", light.kind},         {"levels", light.levels},
        {"color", light.color},       {"flags", {light.flagA, light.flagB}},
        {"position", light.position}, {"direction", light.direction},
        {"extras", light.extras},
    };
}

static void to_json(Json& json, const EKT_Scene_LightData& data)
{
    json = {{"ambient", data.ambient}, {"ambient_color", data.ambientColor}, {"sources", data.lights}};
}

static void to_json(Json& json, const EKT_Scene_Wall& wall)
{
    json = {{"points", wall.points}, {"flag", wall.flag}, {"material", wall.material}};
}

static void to_json(Json& json, const EKT_Scene_SceneData& data)
{
    // is_set is only reported: the other values are written even when it is false. The floor is
    // different, and becomes null unless it is set, so values that do not apply are not shown.
    json = {
        {"is_set", data.isSet},
        {"floor", data.isFloorSet ? Json(data.floor) : Json()},
        {"reflectivity", data.floorReflectivity},
        {"walls", data.walls},
    };
}

static void to_json(Json& json, const EKT_Scene_EnvironmentData& data)
{
    // A braced list becomes an object only if each item is a pair that starts with a string. The
    // two colors are arrays of numbers, so they stay an array: [[r, g, b], [r, g, b]].
    json = {
        {"is_set", data.isSet},
        {"background_type", data.backgroundType},
        {"background_image_type", data.backgroundImageType},
        {"background_colors", {data.backgroundColor1, data.backgroundColor2}},
        {"environment_map", data.envMapName},
        {"background_map", data.backgroundEnvMapName},
        {"background_rotates", data.backgroundRotates},
        {"up_vector", data.upVector},
        {"up_vector_rotation", data.upVectorRotation},
    };
}

namespace {

// Lists the materials whose segment is still in the tree, and passes over a key that no longer
// leads to one.
Json Materials(standin::SceneTree& tree, const standin::MaterialManager& manager)
{
    // Starts as an array, so that a document without materials gives [] and not null.
    Json materials = Json::array();
    for (const auto& [key, material] : manager.bySegment) {
        if (const standin::Segment* segment = tree.FindSegment(key))
            materials.emplace_back(material)["segment"] = standin::SceneTree::PathOf(*segment);
    }
    return materials;
}

// Gives each image's name and size but not its content, which keeps the output short.
Json DecalImages(const standin::DecalManager& manager)
{
    Json images = Json::array();
    for (const auto& [name, file] : manager.images)
        images.push_back({{"name", name}, {"size", file.size()}});
    return images;
}

} // namespace

// The viewer cannot be const here, since its tree is handed on as one that may be changed. The
// scene's data, walls included, goes under "floor".
Json RenderingJson(standin::Viewer& viewer, const standin::Document& document)
{
    return {
        {"materials", Materials(viewer.tree, document.materials)},
        {"decals", document.decalManager->decalSet.decals},
        {"decal_images", DecalImages(*document.decalManager)},
        {"textures", document.model.textureNames},
        {"lights", OrNull(document.renderScene.lightData)},
        {"floor", OrNull(document.renderScene.sceneData)},
        {"environment", OrNull(document.renderScene.environmentData)},
    };
}
