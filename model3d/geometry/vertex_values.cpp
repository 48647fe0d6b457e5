/*
 * Moves values from mesh vertices to shell vertices through the vertex map, and joins texture
 * pairs and extra triples into one array. Sizes are not checked here, so the callers must pass
 * arrays that fit the map.
 */
#include "model3d/geometry/vertex_values.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance is relative to the mean of the two: 2.0 and 2.001 differ by about 0.0005 of it,
// far above the limit, and so disagree.
bool Disagree(float a, float b)
{
    constexpr double kRelativeTolerance = 1e-6;
    const float mean = (a + b) * 0.5F;
    return a != b && mean != 0 && std::abs((a - b) / mean) > kRelativeTolerance;
}

} // namespace

RemappedParameters RemapVertexParameters(std::span<const std::int32_t> vertexMap,
                                         std::size_t shellVertexCount, std::span<const float> uvs)
{
    RemappedParameters result{std::vector<float>(shellVertexCount * kUvWidth)};
    // Keeps the zeros that the result starts with from being compared as if they were values. A
    // vertex is marked only after both components are in, or its first v would be held against
    // such a zero.
    std::vector<bool> written(shellVertexCount);
    for (std::size_t from = 0; from < vertexMap.size(); ++from) {
        const std::size_t to = vertexMap[from];
        for (std::size_t component = 0; component < kUvWidth; ++component) {
            const float value = uvs[from * kUvWidth + component];
            float& target = result.uvs[to * kUvWidth + component];
            // The comparison has to come before the overwriting, and is with the latest value
            // written, not the first.
            if (written[to] && Disagree(value, target))
                result.consistent = false;
            target = value;
        }
        written[to] = true;
    }
    return result;
}

void RemapVertexTriples(std::span<const std::int32_t> vertexMap, std::span<const float> triples,
                        std::span<float> output)
{
    for (std::size_t from = 0; from < vertexMap.size(); ++from) {
        const std::size_t to = vertexMap[from];
        std::ranges::copy(triples.subspan(from * 3).first<3>(), output.subspan(to * 3).first<3>().begin());
    }
}

std::vector<float> InterleaveVertexParameters(std::span<const float> uvs, std::span<const float> extras)
{
    const std::size_t vertexCount = uvs.size() / kUvWidth;
    std::vector<float> result(vertexCount * (kUvWidth + kExtraWidth));
    auto next = result.begin();
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        next = std::ranges::copy(uvs.subspan(vertex * kUvWidth, kUvWidth), next).out;
        // There must be a triple for each pair. AddParameters sees to that for the strips'
        // vertices, and remapping gives both arrays the shell's vertex count.
        next = std::ranges::copy(extras.subspan(vertex * kExtraWidth, kExtraWidth), next).out;
    }
    return result;
}
