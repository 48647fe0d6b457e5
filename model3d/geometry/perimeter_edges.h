// The true outline of a face: the edges that only one of its facets has, drawn as chains of ink.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class PerimeterEdges {
public:
    /// Takes the triangles and quadrilaterals of a face list, and passes over its other faces.
    void AddFaceEdges(std::span<const std::int32_t> faces);

    /// Draws into the open segment, and uses the edges up. A closed loop ends on its first point.
    void EmitChains(std::span<const float> points);

private:
    struct Edge {
        std::int32_t low;
        std::int32_t high;

        friend auto operator<=>(const Edge&, const Edge&) = default;
    };

    void AddEdge(std::int32_t a, std::int32_t b);
    void KeepBoundaryEdges();

    std::vector<Edge> m_edges; // In the order of adding, which decides the way that a chain takes at a fork.
};
