/*
 * Joins triangles that meet at one place but have separate vertices there. Among the vertices that
 * a single triangle uses, the largest group that coincides becomes the hub. Triangles around it
 * then borrow a neighbour's copy of the hub as a fourth corner, so that the two name the same
 * edge. A list with other polygons, or without such a group, stays as it is.
 */
#include "model3d/geometry/corner_stitching.h"

#include "model3d/geometry/coincident_points.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Vertex = std::int32_t;
using Triangle = std::int32_t;

/// A face list of triangles only.
class Triangles {
public:
    explicit Triangles(std::span<const std::int32_t> faces) : m_faces(faces) {}

    Triangle Count() const { return static_cast<Triangle>(m_faces.size() / kTriangleEntries); }
    // A triangle is stored as the count 3 followed by its corners, and the + 1 skips the count.
    std::span<const Vertex> Corners(Triangle t) const { return m_faces.subspan(t * kTriangleEntries + 1, 3); }
    Vertex After(Triangle t, int corner) const { return Corners(t)[(corner + 1) % 3]; }

private:
    std::span<const std::int32_t> m_faces;
};

bool HoldsOnlyTriangles(const FaceList& faces)
{
    for (std::size_t start = 0; start < faces.size(); start += kTriangleEntries) {
        if (faces[start] != 3)
            return false;
    }
    // A last triangle that is cut short can still begin with a 3, so the length is checked as
    // well.
    return faces.size() % kTriangleEntries == 0;
}

/// The vertices that exactly one triangle uses.
class Singles {
public:
    // The corner indices must lie between 0 and vertexCount - 1, as they are used unchecked.
    Singles(const Triangles& triangles, std::size_t vertexCount) : m_users(vertexCount, kUnused)
    {
        for (Triangle t = 0; t < triangles.Count(); ++t) {
            for (const Vertex vertex : triangles.Corners(t)) {
                Triangle& user = m_users[vertex];
                // A triangle that names a vertex twice still counts as one user. A shared vertex
                // stays shared, because kShared equals neither kUnused nor a triangle's index.
                user = user == kUnused || user == t ? t : kShared;
            }
        }
        m_vertices.reserve(std::ranges::count_if(m_users, IsOneTriangle));
        for (Vertex vertex = 0; vertex < std::ssize(m_users); ++vertex) {
            if (IsOneTriangle(m_users[vertex]))
                m_vertices.push_back(vertex);
        }
    }

    std::span<const Vertex> Vertices() const { return m_vertices; }
    Triangle TriangleOf(Vertex single) const { return m_users[single]; }

private:
    static constexpr Triangle kUnused = -1;
    static constexpr Triangle kShared = -2;
    static bool IsOneTriangle(Triangle user) { return user >= 0; }

    std::vector<Triangle> m_users;
    std::vector<Vertex> m_vertices;
};

/// The hub is the place where the members, which are singles, coincide. A spoke is an edge that ends there.
/// A triangle that leaves the hub along an edge looks for the neighbour that returns along the same edge.
class FanStitcher {
public:
    // There must be at least one member, as the first one's position becomes the hub. The
    // triangles and the singles are held by reference and have to outlive the stitcher.
    FanStitcher(std::span<const float> points, const Triangles& triangles, const Singles& singles,
                std::span<const Vertex> members)
        : m_points(points), m_hub(PositionOf(points, members.front())), m_triangles(triangles),
          m_singles(singles), m_states(triangles.Count())
    {
        for (const Vertex member : members) {
            const Triangle t = singles.TriangleOf(member);
            m_states[t].hasMember = true;
            FileSpokes(t, m_memberSpokes, [member](Vertex end) { return end == member; });
        }
        const auto atHub = [this](Vertex end) { return IsAtHub(end); };
        // Has to follow the loop over the members, since sorting out the other spokes needs the
        // finished hasMember flags.
        for (Triangle t = 0; t < triangles.Count(); ++t) {
            FileSpokes(t, m_allSpokes, atHub);
            if (!m_states[t].hasMember)
                FileSpokes(t, m_otherSpokes, atHub);
        }
    }

    FaceList Stitch()
    {
        // Triangles with a member go first and claim spokes, and the rest choose among those left.
        // The singles tried here include corners of these triangles that lie away from the hub.
        for (const Vertex single : m_singles.Vertices()) {
            if (m_states[m_singles.TriangleOf(single)].hasMember)
                StitchAtSingle(single);
        }
        for (Triangle t = 0; t < m_triangles.Count(); ++t) {
            if (!m_states[t].hasMember)
                StitchOtherTriangle(t);
        }
        return StitchedFaces();
    }

private:
    struct Spoke {
        Vertex end;
        Triangle triangle;
    };
    /// By the vertex that they start from, then in the order of filing.
    using Spokes = std::multimap<Vertex, Spoke>;

    struct NewCorner {
        Vertex vertex;
        int after;
    };

    struct TriangleState {
        bool hasMember = false;
        bool claimed = false; // It has lent its copy of the hub to a neighbour.
        std::optional<NewCorner> newCorner;
    };

    bool IsAtHub(Vertex vertex) const { return Coincide(PositionOf(m_points, vertex), m_hub); }

    void FileSpokes(Triangle t, Spokes& spokes, const auto& endsSpoke) const
    {
        for (int corner = 0; corner < 3; ++corner) {
            if (const Vertex end = m_triangles.After(t, corner); endsSpoke(end))
                spokes.emplace(m_triangles.Corners(t)[corner], Spoke{end, t});
        }
    }

    // Gives the spoke that was filed first from that start. Claims are not looked at, so one spoke
    // can serve several triangles.
    static const Spoke* First(const Spokes& spokes, Vertex start)
    {
        const auto found = spokes.lower_bound(start);
        return found != spokes.end() && found->first == start ? &found->second : nullptr;
    }

    // Drops the claimed spokes that it meets, so that no search passes them again.
    const Spoke* FirstUnclaimed(Spokes& spokes, Vertex start, std::optional<Triangle> except = {}) const
    {
        // Claims are not withdrawn, so a claimed spoke can be erased for good. The excepted
        // triangle's spoke is stepped over instead, as another triangle may still want it.
        for (auto entry = spokes.lower_bound(start); entry != spokes.end() && entry->first == start;) {
            if (m_states[entry->second.triangle].claimed)
                entry = spokes.erase(entry);
            else if (entry->second.triangle == except)
                ++entry;
            else
                return &entry->second;
        }
        return nullptr;
    }

    void Borrow(const Spoke& spoke, Triangle t, int corner)
    {
        m_states[spoke.triangle].claimed = true;
        m_states[t].newCorner = {spoke.end, corner};
    }

    // Take triangles (0, 1, 2) and (3, 2, 4), with 0 and 3 at one place. For single 3 the rim is
    // 2, and the first triangle has a spoke from 2 to 0, so 0 goes in after 3 and the second face
    // becomes 3, 0, 2, 4. Its edge from 0 to 2 now answers the edge from 2 to 0. Single 1 also has
    // rim 2, but that spoke is its own triangle's, which is why t is excepted.
    void StitchAtSingle(Vertex single)
    {
        const Triangle t = m_singles.TriangleOf(single);
        const auto corners = m_triangles.Corners(t);
        const auto corner = static_cast<int>(std::ranges::find(corners, single) - corners.begin());
        const Vertex rim = m_triangles.After(t, corner);

        const Spoke* spoke = FirstUnclaimed(m_memberSpokes, rim, t);
        if (!spoke)
            spoke = First(m_otherSpokes, rim);
        if (spoke)
            Borrow(*spoke, t, corner);
    }

    void StitchOtherTriangle(Triangle t)
    {
        const auto corners = m_triangles.Corners(t);
        const auto atHub = std::ranges::find_if(corners, [this](Vertex vertex) { return IsAtHub(vertex); });
        if (atHub == corners.end())
            return;
        const auto corner = static_cast<int>(atHub - corners.begin());
        const Spoke* spoke = FirstUnclaimed(m_allSpokes, m_triangles.After(t, corner));
        // When the spoke ends in this very vertex, the two triangles share the edge already and
        // need no new corner.
        if (spoke && spoke->end != *atHub)
            Borrow(*spoke, t, corner);
    }

    FaceList StitchedFaces() const
    {
        FaceList faces;
        faces.reserve(m_states.size() * (kTriangleEntries + 1));
        for (Triangle t = 0; t < m_triangles.Count(); ++t) {
            const std::optional<NewCorner>& added = m_states[t].newCorner;
            // Triangles keep their order. Corners 7, 8, 9 with vertex 12 added after corner 0 come
            // out as 4, 7, 12, 8, 9.
            faces.push_back(added ? 4 : 3);
            for (int corner = 0; corner < 3; ++corner) {
                faces.push_back(m_triangles.Corners(t)[corner]);
                if (added && added->after == corner)
                    faces.push_back(added->vertex);
            }
        }
        return faces;
    }

    std::span<const float> m_points;
    Position m_hub;
    const Triangles& m_triangles;
    const Singles& m_singles;
    std::vector<TriangleState> m_states;
    Spokes m_memberSpokes; // Those that end in a member.
    Spokes m_otherSpokes;  // Those of the triangles without a member.
    Spokes m_allSpokes;
};

} // namespace

void StitchCoincidentCorners(std::span<const float> points, FaceList& faces)
{
    if (faces.size() < 2 * kTriangleEntries || !HoldsOnlyTriangles(faces))
        return;
    const Triangles triangles(faces);
    const Singles singles(triangles, points.size() / 3);
    const std::vector<Vertex> members = LargestCoincidentGroup(points, singles.Vertices());
    // The new list is complete before it replaces the old one. The triangles are a view of the old
    // list, so they must not be used after this.
    if (!members.empty())
        faces = FanStitcher(points, triangles, singles, members).Stitch();
}
