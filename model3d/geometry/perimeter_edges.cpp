/*
 * Collects the edges of a face list, strikes out those that occur more than once and draws the
 * rest. Edges are compared by vertex number, so facets are neighbours only where they share
 * vertices, not mere positions.
 */
#include "model3d/geometry/perimeter_edges.h"

#include "addin/core/graphics.h"
#include "model3d/geometry/coincident_points.h"

#include <algorithm>
#include <set>

namespace {

void InsertInkPoint(std::span<const float> points, std::int32_t vertex)
{
    const auto [x, y, z] = PositionOf(points, vertex);
    Graphics().InsertInk(x, y, z);
}

} // namespace

void PerimeterEdges::AddFaceEdges(std::span<const std::int32_t> faces)
{
    m_edges.reserve(m_edges.size() + faces.size());
    // A count that is negative or larger than what remains ends the loop, and the edges found so
    // far are kept.
    while (!faces.empty() && static_cast<std::size_t>(faces.front()) < faces.size()) {
        const auto corners = faces.subspan(1, faces.front());
        if (corners.size() == 3 || corners.size() == 4) {
            for (std::size_t i = 0; i < corners.size(); ++i)
                AddEdge(corners[i], corners[(i + 1) % corners.size()]);
        }
        faces = faces.subspan(1 + corners.size());
    }
    KeepBoundaryEdges();
}

void PerimeterEdges::AddEdge(std::int32_t a, std::int32_t b)
{
    // Putting the lower number first makes an edge equal for two facets that run along it in
    // opposite directions.
    if (a != b)
        m_edges.push_back({std::min(a, b), std::max(a, b)});
}

// Sorts a copy, so that m_edges keeps its order. Triangles 0 1 2 and 2 1 3 share edge 1-2, which
// goes, while 0-1, 0-2, 1-3 and 2-3 stay.
void PerimeterEdges::KeepBoundaryEdges()
{
    std::vector<Edge> sorted = m_edges;
    std::ranges::sort(sorted);

    std::vector<Edge> boundary;
    for (auto run = sorted.begin(); run != sorted.end();) {
        const auto end = std::find_if(run, sorted.end(), [run](const Edge& edge) { return edge != *run; });
        if (end - run == 1)
            boundary.push_back(*run);
        run = end;
    }
    std::erase_if(m_edges, [&](const Edge& edge) { return !std::ranges::binary_search(boundary, edge); });
}

void PerimeterEdges::EmitChains(std::span<const float> points)
{
    // Both ends of each edge that is still to be drawn: the vertex, and the edge's place in the list.
    std::set<std::pair<std::int32_t, std::size_t>> ends;
    for (std::size_t i = 0; i < m_edges.size(); ++i)
        ends.insert({{m_edges[i].low, i}, {m_edges[i].high, i}});

    while (!ends.empty()) {
        std::int32_t vertex = ends.begin()->first;
        InsertInkPoint(points, vertex);
        // At each vertex the earliest added of its remaining edges is followed, until none is left
        // there. The four edges 0-1, 0-2, 1-3 and 2-3 give the chain 0, 1, 3, 2, 0.
        for (auto end = ends.begin(); end != ends.end() && end->first == vertex;
             end = ends.lower_bound({vertex, 0})) {
            const std::size_t i = end->second;
            vertex = vertex == m_edges[i].low ? m_edges[i].high : m_edges[i].low;
            InsertInkPoint(points, vertex);
            // Both ends go, or the edge would be drawn again from its other side.
            ends.erase(end);
            ends.erase({vertex, i});
        }
        Graphics().RestartInk();
    }
    m_edges.clear();
}
