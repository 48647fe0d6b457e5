#include "model3d/geometry/coincident_points.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-8;

// A cell is six tolerances wide, so what coincides with a point lies in at most two cells on each axis.
// Cells are counted in doubles, which no coordinate overflows.
constexpr double kCellsPerUnit = 1 << 24;
constexpr double kReach = 2 * kTolerance;
using Cell = std::array<double, 3>;

Cell CellOf(const Position& position, double offset)
{
    const auto index = [offset](double value) { return std::floor((value + offset) * kCellsPerUnit + 0.5); };
    return {index(position[0]), index(position[1]), index(position[2])};
}

/// Files vertices by position, so that each is compared with its neighbours only.
class VertexGrid {
public:
    VertexGrid(std::span<const float> points, std::span<const std::int32_t> vertices)
        : m_points(points), m_taken(points.size() / 3)
    {
        m_entries.reserve(vertices.size());
        for (const std::int32_t vertex : vertices) {
            const Position position = PositionOf(points, vertex);
            // What is not a number coincides with nothing, and could not be sorted.
            if (Coincide(position, position))
                m_entries.push_back({CellOf(position, 0), vertex});
            else
                m_taken[vertex] = true;
        }
        std::ranges::sort(m_entries, {}, &Entry::cell);
    }

    /// Adds the vertex and all that coincide with it to the group. No vertex is given twice.
    void TakeGroupOf(std::int32_t vertex, std::vector<std::int32_t>& group)
    {
        if (m_taken[vertex])
            return;
        const Position position = PositionOf(m_points, vertex);
        const Cell low = CellOf(position, -kReach);
        const Cell high = CellOf(position, kReach);
        for (int x = 0; x <= high[0] - low[0]; ++x) {
            for (int y = 0; y <= high[1] - low[1]; ++y) {
                for (int z = 0; z <= high[2] - low[2]; ++z)
                    TakeFromCell({low[0] + x, low[1] + y, low[2] + z}, position, group);
            }
        }
    }

private:
    struct Entry {
        Cell cell;
        std::int32_t vertex;
    };

    void TakeFromCell(const Cell& cell, const Position& position, std::vector<std::int32_t>& group)
    {
        for (const Entry& entry : std::ranges::equal_range(m_entries, cell, {}, &Entry::cell)) {
            if (!m_taken[entry.vertex] && Coincide(position, PositionOf(m_points, entry.vertex))) {
                m_taken[entry.vertex] = true;
                group.push_back(entry.vertex);
            }
        }
    }

    std::span<const float> m_points;
    std::vector<Entry> m_entries;
    std::vector<bool> m_taken;
};

bool AnyTwoCoincide(std::span<const float> points, std::span<const std::int32_t> vertices)
{
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        for (const std::int32_t other : vertices.first(i)) {
            if (Coincide(PositionOf(points, vertices[i]), PositionOf(points, other)))
                return true;
        }
    }
    return false;
}

} // namespace

bool Coincide(const Position& a, const Position& b)
{
    return std::ranges::equal(a, b, [](double p, double q) { return std::abs(p - q) <= kTolerance; });
}

std::vector<std::int32_t> LargestCoincidentGroup(std::span<const float> points,
                                                 std::span<const std::int32_t> vertices)
{
    // Most faces bring only their few corners, which are not worth a grid.
    constexpr std::size_t kFewVertices = 8;
    if (vertices.size() <= kFewVertices && !AnyTwoCoincide(points, vertices))
        return {};

    VertexGrid grid(points, vertices);
    std::vector<std::int32_t> largest;
    std::vector<std::int32_t> group;
    for (const std::int32_t vertex : vertices) {
        group.clear();
        grid.TakeGroupOf(vertex, group);
        if (group.size() > 1 && group.size() > largest.size())
            largest.swap(group);
    }
    std::ranges::sort(largest);
    return largest;
}
