/*
 * Decodes tessellated geometry from the inside out: strip groups go into a face mesh, a mesh into
 * a face, faces into a body and bodies into a part. A component adds a path, a transform and a
 * configuration name, and can carry a part tessellation of its own.
 */
#include "standin/reader/decoding/tessellation.h"

#include "standin/reader/decoding/appearance.h"
#include "standin/reader/decoding/geometry.h"

namespace standin {

void Decode(const JsonNode& node, StripGroupSet& groups)
{
    // The counts come from their own keys and are not worked out from the lists, so an edit to the
    // lists in the JSON needs a matching edit here.
    node.Read("groupCount", groups.groupCount);
    node.Read("stripsPerGroup", groups.stripsPerGroup);
    node.Read("hasParameters", groups.hasParameters);
    node.Read("stripLengths", groups.stripLengths);
    node.Read("points", groups.points);
    node.Read("normals", groups.normals);
}

// Strip lengths, points and normals can be given in the mesh itself as well as in its strip
// groups. Both are stored, and neither is converted into the other.
void Decode(const JsonNode& node, FaceMesh& mesh)
{
    node.Read("stripGroups", mesh.stripGroups);
    node.Read("triangleCount", mesh.triangleCount);
    node.Read("stripCount", mesh.stripCount);
    node.Read("stripLengths", mesh.stripLengths);
    node.Read("points", mesh.points);
    node.Read("normals", mesh.normals);
    node.Read("uvs", mesh.uvs);
    node.Read("extraParams", mesh.extraParams);
}

void Decode(const JsonNode& node, uoTempFaceTessData_c& face)
{
    node.Read("mesh", face.mesh);
    node.Read("faceId", face.faceId);
    // Visual properties can appear on a face, body, part and component. Each level keeps what its
    // own node gives, and nothing is inherited or merged while decoding.
    node.Read("visualProperties", face.visualProperties);
}

void Decode(const JsonNode& node, uoTempBodyTessData_c& body)
{
    node.Read("bodyId", body.bodyId);
    node.Read("name", body.name);
    node.Read("faces", body.faces);
    node.Read("showBackFaces", body.showBackFaces);
    node.Read("keepCorners", body.keepCorners);
    node.Read("decals", body.decals);
    node.Read("visualProperties", body.visualProperties);
}

void Decode(const JsonNode& node, uoTempPartTessData_c& part)
{
    node.Read("bodies", part.bodies);
    // The part groups its decals by display state, while bodies and components have a plain decals
    // key.
    node.Read("decalsByDisplayState", part.decalsByDisplayState);
    node.Read("displayState", part.displayState);
    node.Read("visualProperties", part.visualProperties);
}

void Decode(const JsonNode& node, ComponentRecord& component)
{
    node.Read("path", component.path);
    node.Read("transform", component.transform);
    node.Read("configName", component.configName);
    node.Read("visualProperties", component.visualProperties);
    node.Read("visible", component.visible);
    node.Read("baseName", component.baseName);
    node.Read("filePath", component.filePath);
    node.Read("trimName", component.trimName);
    node.Read("description", component.description);
    node.Read("partTessellation", component.partTessellation);
    node.Read("layer", component.layer);
    node.Read("decals", component.decals);
    node.Read("displayState", component.displayState);
}

} // namespace standin
