/*
 * Builds the reader's records from the inside out: a mesh goes into a face, faces into a body,
 * bodies into a part, and a part into a component.
 */
#include "tests/support/solids.h"

FaceMesh FlatMesh(std::vector<std::int32_t> stripLengths, const std::vector<float>& xy)
{
    // The count is read before the vector is moved from; designated initializers are evaluated in
    // the order written.
    FaceMesh mesh{.stripCount = static_cast<int>(stripLengths.size()),
                  .stripLengths = std::move(stripLengths)};
    // A strip of n vertices makes n - 2 triangles, so {3, 3} and {4} both give 2. Each length must
    // be at least 3 for the sum to hold.
    for (const std::int32_t length : mesh.stripLengths)
        mesh.triangleCount += length - 2;
    // Takes two values for each vertex, so xy must have an even size.
    for (std::size_t i = 0; i < xy.size(); i += 2) {
        mesh.points.insert(mesh.points.end(), {xy[i], xy[i + 1], 0});
        mesh.normals.insert(mesh.normals.end(), {0, 0, 1});
    }
    return mesh;
}

// Both triangles run counterclockwise seen from above, in agreement with the upward normals.
FaceMesh SquareMesh() { return FlatMesh({3, 3}, {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1}); }

std::shared_ptr<moVisualProperties_c> Paint(std::uint32_t color, double transparency)
{
    return std::make_shared<moVisualProperties_c>(
        moVisualProperties_c{color, uoMaterialProperties{.diffuse = 1, .transparency = transparency}});
}

std::shared_ptr<DecalRecord> DecalOn(std::uint32_t faceId)
{
    return std::make_shared<DecalRecord>(DecalRecord{.faces = {{.faceId = faceId}}});
}

// The properties are entered under kNoDisplayState even when they are null.
std::shared_ptr<uoTempFaceTessData_c> SquareFace(std::uint32_t faceId,
                                                 std::shared_ptr<moVisualProperties_c> properties)
{
    return std::make_shared<uoTempFaceTessData_c>(
        uoTempFaceTessData_c{SquareMesh(), faceId, {{kNoDisplayState, std::move(properties)}}});
}

std::shared_ptr<uoTempBodyTessData_c> Body(std::vector<std::shared_ptr<uoTempFaceTessData_c>> faces)
{
    return std::make_shared<uoTempBodyTessData_c>(uoTempBodyTessData_c{.faces = std::move(faces)});
}

std::shared_ptr<uoTempPartTessData_c> Part(std::vector<std::shared_ptr<uoTempBodyTessData_c>> bodies)
{
    return std::make_shared<uoTempPartTessData_c>(uoTempPartTessData_c{.bodies = std::move(bodies)});
}

std::shared_ptr<ComponentRecord> Component(CString path, std::shared_ptr<uoTempPartTessData_c> part)
{
    return std::make_shared<ComponentRecord>(ComponentRecord{
        .path = std::move(path), .configName = L"Default", .partTessellation = std::move(part)});
}
