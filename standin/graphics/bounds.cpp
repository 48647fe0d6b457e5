/*
 * Walks a segment, its children and its includes from a stack of pending visits and grows one box
 * over their geometry. Each visit carries the matrix gathered so far, and a segment's own matrix
 * is put before it. The box stays empty until a first point arrives.
 */
#include "standin/graphics/bounds.h"

#include "standin/graphics/matrices.h"

#include <algorithm>

namespace standin {
namespace {

// Ends the walk where segments include each other in a circle.
constexpr int kDeepestInclude = 8;

void Extend(std::optional<Bounds>& bounds, HPoint point)
{
    const auto [low, high] = bounds.value_or(Bounds{point, point});
    bounds = {{std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
              {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)}};
}

} // namespace

std::optional<Bounds> ComputeBounds(SceneTree& tree, const Segment& segment)
{
    struct Visit {
        const Segment* segment;
        SceneMatrix outer;
        int includeDepth;
    };

    std::optional<Bounds> bounds;
    for (std::vector<Visit> pending = {{&segment, kIdentityMatrix, 0}}; !pending.empty();) {
        // A copy, since the pop destroys the entry and the pushes below may move the rest.
        const auto [visited, outer, includeDepth] = pending.back();
        pending.pop_back();

        const SceneMatrix matrix = visited->matrix ? Product(*visited->matrix, outer) : outer;
        for (const auto& [key, geometry] : visited->geometry) {
            const std::vector<float>& points = geometry.points;
            for (std::size_t i = 0; i < points.size(); i += 3)
                Extend(bounds, Transformed({points[i], points[i + 1], points[i + 2]}, matrix));
        }
        for (const auto& [key, child] : visited->children)
            pending.push_back({child, matrix, includeDepth});
        for (const SceneKey key : visited->includes) {
            // Children keep the depth and only includes raise it, so a segment that includes
            // itself is visited nine times, at depths 0 to 8.
            if (const Segment* included = tree.FindSegment(key); included && includeDepth < kDeepestInclude)
                pending.push_back({included, matrix, includeDepth + 1});
        }
    }
    return bounds;
}

} // namespace standin
