// Projects a material's texture onto a face: as a box, a plane, a cylinder or a sphere.
#pragma once

#include "platform/reader/tessellation.h"

struct TexCoordGenerator {
    const FaceMesh& mesh;
    std::vector<float> coordinates; ///< u and v for each point of the mesh, in the mesh's order.
};

/// Leaves the coordinates empty unless the material has a texture and an appearance that projects it.
/// Raises CInvalidArgException when the projection needs normals that the mesh does not have.
void GenerateTextureCoordinates(TexCoordGenerator& generator, const moVisualProperties_c* properties);
