/*
 * Merges equal vertices and rewrites the faces to match. OptimizeShell checks its input, then asks
 * VertexMerger about each vertex in ascending order, building the new points and a map from old to
 * new indices; RemapFaces then applies the map. The merger remembers the vertices it has seen, so
 * each one must be asked about once and in order. Hash tables stand in for comparing all pairs.
 */
#include "standin/graphics/shell_optimizer.h"

#include "standin/graphics/geometry_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace standin {
namespace {

using Triple = std::array<float, 3>;
using Direction = std::array<double, 3>;
constexpr std::int32_t kNone = -1;

Triple TripleAt(std::span<const float> values, std::size_t index)
{
    // Adding zero turns -0 into +0, so that equal numbers have equal bits.
    return {values[index * 3] + 0.0f, values[index * 3 + 1] + 0.0f, values[index * 3 + 2] + 0.0f};
}

// Positions are compared by these bits, as they are hashed by them, so equality and hash agree
// even for a NaN.
auto Bits(const Triple& triple) { return std::bit_cast<std::array<std::uint32_t, 3>>(triple); }

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    // Brings the upper half into the lower bits, the ones that the mask in FirstAtPosition keeps.
    return hash ^ hash >> 32;
}

/// Finds, for each vertex in turn, the earlier vertex that it merges with.
class VertexMerger {
public:
    // The angle becomes the length of the chord between two unit vectors: a third of pi gives 2 *
    // sin(pi / 6) = 1. The table has a power of two slots, so that a mask can replace a division,
    // and more slots than vertices, so that a search meets a free one: 4 vertices are 12 floats,
    // which gives 7 and then 8 slots.
    VertexMerger(std::span<const float> points, std::span<const float> normals, double tolerance)
        : m_points(points), m_normals(normals), m_reach(2 * std::sin(tolerance / 2)),
          m_firstAtPosition(std::bit_ceil(points.size() / 2 + 1), kNone)
    {}

    /// The vertex itself when it merges with none.
    std::int32_t Partner(std::int32_t vertex)
    {
        // A reference into the table, so that the assignment below files the vertex as the first
        // at its position.
        std::int32_t& first = FirstAtPosition(vertex);
        if (first == kNone)
            first = vertex;
        // The partner is one that merged with none itself, so merges do not chain and small
        // differences in the normals cannot add up. Without normals the search at the crease is
        // never reached.
        return first == vertex || NormalsAgree(first, vertex) ? first : PartnerAtCrease(first, vertex);
    }

private:
    struct Crease {
        std::int32_t firstAtPosition;
        std::int32_t vertex;
        Direction normal;
    };

    std::int32_t& FirstAtPosition(std::int32_t vertex)
    {
        const auto bits = Bits(TripleAt(m_points, vertex));
        // Probes slot after slot. Entries are never removed, so a free slot proves that the
        // position is new.
        for (std::uint64_t hash = Mix(Mix(Mix(0, bits[0]), bits[1]), bits[2]);; ++hash) {
            std::int32_t& slot = m_firstAtPosition[hash & (m_firstAtPosition.size() - 1)];
            if (slot == kNone || Bits(TripleAt(m_points, slot)) == bits)
                return slot;
        }
    }

    Direction UnitNormal(std::int32_t vertex) const
    {
        const auto [x, y, z] = TripleAt(m_normals, vertex);
        const double length = std::hypot(double{x}, double{y}, double{z});
        // A length that is zero, subnormal, infinite or NaN gives the zero vector, so all such
        // normals agree with each other.
        return std::isnormal(length) ? Direction{x / length, y / length, z / length} : Direction{};
    }

    bool WithinReach(const Direction& u, const Direction& v) const
    {
        const auto [x, y, z] = Direction{u[0] - v[0], u[1] - v[1], u[2] - v[2]};
        return x * x + y * y + z * z <= m_reach * m_reach;
    }

    bool NormalsAgree(std::int32_t a, std::int32_t b) const
    {
        // The exact comparison spares most equal normals the square roots.
        return m_normals.empty() || TripleAt(m_normals, a) == TripleAt(m_normals, b) ||
               WithinReach(UnitNormal(a), UnitNormal(b));
    }

    // Thousands of normals can meet at the tip of a cone, so those that share a position are filed in a
    // grid. Its cells are twice the tolerance wide: a partner lies in one of the eight nearest.
    std::int32_t PartnerAtCrease(std::int32_t first, std::int32_t vertex)
    {
        const auto normal = UnitNormal(vertex);
        // The lower bound keeps the division below from being by zero when the tolerance is zero.
        const double cellWidth = std::max(2 * m_reach, 1e-9);
        const auto cell = [&](double dx, double dy, double dz) {
            // Only the cell about zero comes out wider for being cut off in place of rounded down.
            const auto index = [&](double value) { return static_cast<std::int64_t>(value / cellWidth); };
            // The position's first vertex is part of the hash, so one map serves all positions.
            return Mix(Mix(Mix(Mix(0, first), index(normal[0] + dx)), index(normal[1] + dy)),
                       index(normal[2] + dz));
        };

        std::int32_t partner = vertex;
        for (unsigned corner = 0; corner < 8; ++corner) {
            // Steps one reach to either side on each axis. With a reach of 0.1 the cells are 0.2
            // wide, and 0.35 looks in those of 0.25 and 0.45, which are cells 1 and 2 and hold all
            // between. Two corners may fall in one cell; taking the minimum makes the repeat
            // harmless.
            const auto side = [&](unsigned axis) { return (corner >> axis & 1) != 0 ? m_reach : -m_reach; };
            const auto [begin, end] = m_creases.equal_range(cell(side(0), side(1), side(2)));
            for (auto entry = begin; entry != end; ++entry) {
                const Crease& crease = entry->second;
                // Different cells can share a hash, so both the position and the distance are
                // tested again.
                if (crease.firstAtPosition == first && WithinReach(crease.normal, normal))
                    partner = std::min(partner, crease.vertex);
            }
        }
        // Only a vertex that stays is filed. The first at the position is not filed here, as
        // Partner tests it before.
        if (partner == vertex)
            m_creases.emplace(cell(0, 0, 0), Crease{first, vertex, normal});
        return partner;
    }

    std::span<const float> m_points;
    std::span<const float> m_normals;
    double m_reach; // The tolerance as a distance between unit normals.
    std::vector<std::int32_t> m_firstAtPosition;
    std::unordered_multimap<std::uint64_t, Crease> m_creases;
};

// Each face is a count followed by that many corners. The count may be negative; its size is used
// and its sign is copied. Nothing is checked for bounds here, so CheckFaceList has to come first.
std::vector<std::int32_t> RemapFaces(std::span<const std::int32_t> faces, std::span<const std::int32_t> map)
{
    std::vector<std::int32_t> remapped;
    remapped.reserve(faces.size());
    while (!faces.empty()) {
        const auto corners = faces.subspan(1, static_cast<std::size_t>(std::abs(faces.front())));
        const auto same = [&](std::size_t a, std::size_t b) { return map[corners[a]] == map[corners[b]]; };
        // With the map 0, 1, 0, 2 the face "3 0 1 2" gets the corners 0, 1, 0 and is dropped.
        // Faces with more corners stay even when some coincide.
        if (corners.size() != 3 || !(same(0, 1) || same(1, 2) || same(2, 0))) {
            remapped.push_back(faces.front());
            for (const std::int32_t corner : corners)
                remapped.push_back(map[corner]);
        }
        faces = faces.subspan(1 + corners.size());
    }
    return remapped;
}

} // namespace

OptimizedShell OptimizeShell(std::span<const float> points, std::span<const float> normals,
                             std::span<const std::int32_t> faces, double normalTolerance)
{
    const std::size_t vertexCount = points.size() / 3;
    // Empty normals are allowed and mean that position alone decides.
    if (!normals.empty() && normals.size() != points.size())
        throw GraphicsError("the normals do not fit the points");
    CheckFaceList(faces, vertexCount);

    OptimizedShell shell;
    shell.points.reserve(points.size());
    shell.vertexMap.resize(vertexCount);
    VertexMerger merger(points, normals, normalTolerance);
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        const auto partner = static_cast<std::size_t>(merger.Partner(static_cast<std::int32_t>(vertex)));
        if (partner == vertex) {
            shell.vertexMap[vertex] = static_cast<std::int32_t>(shell.points.size() / 3);
            const auto position = points.subspan(vertex * 3, 3);
            shell.points.insert(shell.points.end(), position.begin(), position.end());
        } else {
            // The partner came earlier and was kept, so its entry is already final. If vertex 2 of
            // four merges with 0, the map is 0, 1, 0, 2.
            shell.vertexMap[vertex] = shell.vertexMap[partner];
        }
    }
    shell.faces = RemapFaces(faces, shell.vertexMap);
    return shell;
}

} // namespace standin
