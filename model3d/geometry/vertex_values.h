// Carries normals and texture parameters over from the vertices of a mesh to those of its shell.
//
// A vertex map gives, for each vertex of the mesh, the vertex of the shell. Where several vertices became
// one, the last of them supplies its values.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Floats for each vertex.
constexpr int kPointWidth = 3; ///< Of a normal too.
constexpr int kUvWidth = 2;
constexpr int kExtraWidth = 3;

struct RemappedParameters {
    std::vector<float> uvs;
    bool consistent = true; ///< False when vertices that became one disagree: the texture would tear there.
};

RemappedParameters RemapVertexParameters(std::span<const std::int32_t> vertexMap,
                                         std::size_t shellVertexCount, std::span<const float> uvs);

/// For normals and extra parameters. The output has three floats for each vertex of the shell.
void RemapVertexTriples(std::span<const std::int32_t> vertexMap, std::span<const float> triples,
                        std::span<float> output);

/// For each vertex u, v and the three extra parameters.
std::vector<float> InterleaveVertexParameters(std::span<const float> uvs, std::span<const float> extras);
