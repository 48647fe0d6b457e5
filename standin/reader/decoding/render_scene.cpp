/*
 * Decodes lights and the rendered scene. A qxScene_c takes in its walls, its floor and the
 * background settings of kqSceneData_c, and each wall carries visual properties, for which the
 * appearance decoder is included. Lights are decoded on their own and are not part of the scene
 * record.
 */
#include "standin/reader/decoding/render_scene.h"

#include "standin/reader/decoding/appearance.h"
#include "standin/reader/decoding/geometry.h"

namespace standin {

// Position and direction are both read whatever the light type is, so the type has to be consulted
// to know which of them matters.
void Decode(const JsonNode& node, moLight_c& light)
{
    node.Read("lightType", light.lightType);
    node.Read("level1", light.level1);
    node.Read("level2", light.level2);
    node.Read("level3", light.level3);
    node.Read("colour", light.colour);
    node.Read("markA", light.markA);
    node.Read("markB", light.markB);
    node.Read("position", light.position);
    node.Read("direction", light.direction);
    node.Read("extra1", light.extra1);
    node.Read("extra2", light.extra2);
}

void Decode(const JsonNode& node, qxWall_c& wall)
{
    node.Read("shown", wall.shown);
    node.Read("mark", wall.mark);
    node.Read("points", wall.points);
    node.Read("visualProperties", wall.visualProperties);
}

void Decode(const JsonNode& node, kqSceneData_c& data)
{
    // The background type is stored next to the colors and images and does not restrict which of
    // them are read.
    node.Read("backgroundType", data.backgroundType);
    node.Read("backgroundImageType", data.backgroundImageType);
    node.Read("backgroundColour1", data.backgroundColour1);
    node.Read("backgroundColour2", data.backgroundColour2);
    node.Read("backgroundEnvImage", data.backgroundEnvImage);
    node.Read("backgroundImage", data.backgroundImage);
    node.Read("backgroundRotates", data.backgroundRotates);
}

void Decode(const JsonNode& node, qxScene_c& scene)
{
    node.Read("walls", scene.walls);
    node.Read("floorReflectivity", scene.floorReflectivity);
    // The floor is given as a plane, by a point on it and its normal, and has no outline of its
    // own, unlike the walls with their points.
    node.Read("floorPoint", scene.floorPoint);
    node.Read("floorNormal", scene.floorNormal);
    node.Read("sceneData", scene.sceneData);
    node.Read("kind", scene.kind);
    node.Read("xform", scene.xform);
    node.Read("upRotation", scene.upRotation);
}

} // namespace standin
