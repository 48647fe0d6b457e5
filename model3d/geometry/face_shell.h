// Turns the triangle strips of one face into shells of the open segment.
//
// The strips are merged into one connected shell. Where that would tear the texture they stay apart, and the
// face's outline is drawn beside them. A face that comes in groups of strips gets a shell for each group.
#pragma once

#include "platform/graphics/types.h"
#include "platform/reader/tessellation.h"

struct FaceShell {
    SceneKey key = kNoKey;
    std::size_t vertexCount = 0;
    std::vector<std::int32_t> vertexMap; ///< For each vertex of the strips, the vertex of the shell.
};

/// Gives nothing for an empty mesh and for groups of strips, which make no single shell. Raises
/// CInvalidArgException when the mesh's counts claim more than its arrays hold.
std::optional<FaceShell> BuildFaceShell(const FaceMesh& mesh, std::uint32_t faceId, bool keepCorners);
