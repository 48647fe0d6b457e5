/*
 * Checks how coincident points are grouped and how triangles that meet at such points are
 * stitched. A face list is flat: a corner count, then that many vertex numbers, so a triangle
 * takes four entries and a stitched one five. The hub is where the largest group of coinciding
 * vertices lies. Small worked lists pin down the borrowing rules, and two slow reference versions
 * judge the library on random input. The random engines have fixed seeds and a failure prints its
 * round, so a failing case can be repeated.
 */
#include "model3d/geometry/corner_stitching.h"

#include "model3d/geometry/coincident_points.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Indexes = std::vector<std::int32_t>;

/// Points on the x axis. The hub of these tests is at 0.
std::vector<float> Along(const std::vector<float>& xs)
{
    std::vector<float> points;
    for (const float x : xs)
        points.insert(points.end(), {x, 0, 0});
    return points;
}

// Takes the list by value because the stitching rewrites it in place; the caller's list stays as
// it was for comparison.
FaceList Stitched(const std::vector<float>& points, FaceList faces)
{
    StitchCoincidentCorners(points, faces);
    return faces;
}

Indexes LargestGroup(const std::vector<float>& points)
{
    Indexes vertices(points.size() / 3);
    std::iota(vertices.begin(), vertices.end(), 0);
    return LargestCoincidentGroup(points, vertices);
}

// Reference for the grid search: each vertex not yet in a group gathers the later free ones that
// coincide with it, not those that coincide with its members.
Indexes LargestGroupByComparingAll(const std::vector<float>& points)
{
    Indexes largest;
    std::set<std::int32_t> grouped;
    for (std::int32_t first = 0; first < std::ssize(points) / 3; ++first) {
        if (grouped.contains(first))
            continue;
        Indexes group;
        for (std::int32_t other = first; other < std::ssize(points) / 3; ++other) {
            // The insertion fails for a vertex that an earlier group took, so no vertex lands in
            // two groups.
            if (Coincide(PositionOf(points, first), PositionOf(points, other)) &&
                grouped.insert(other).second)
                group.push_back(other);
        }
        // The floor of 1 rules out groups of one, and the strict comparison lets the earlier group
        // win a tie.
        if (group.size() > std::max<std::size_t>(largest.size(), 1))
            largest = group;
    }
    return largest;
}

/// The stitching done the plain way, each search a walk from the start of a list, to hold the indexed one to.
class PlainStitching {
public:
    // Keeps references to both arguments, so they must outlive the object.
    PlainStitching(const std::vector<float>& points, const FaceList& faces)
        : m_points(points), m_faces(faces), m_count(static_cast<std::int32_t>(faces.size() / 4)),
          m_claimed(m_count), m_added(m_count)
    {}

    // Good for one call per object, since the searches append to the member lists without clearing
    // them.
    FaceList Result()
    {
        if (m_faces.size() < 8 || m_faces.size() % 4 != 0 ||
            std::ranges::any_of(std::views::iota(0, m_count), [&](int t) { return m_faces[t * 4] != 3; }))
            return m_faces;
        FindSingles();
        FindMembers();
        if (m_members.empty())
            return m_faces;
        // Hub triangles go first: the lenders they claim are closed to the other triangles
        // afterwards.
        for (const std::int32_t single : m_singles) {
            if (IsHubTriangle(m_triangleOf[single]))
                StitchAtSingle(single);
        }
        for (std::int32_t t = 0; t < m_count; ++t) {
            if (!IsHubTriangle(t))
                StitchOtherTriangle(t);
        }
        return Rebuilt();
    }

private:
    std::int32_t Corner(std::int32_t t, int c) const { return m_faces[t * 4 + 1 + c]; }
    // Goes by position, so it also accepts hub vertices that several triangles share and that are
    // therefore no members.
    bool AtHub(std::int32_t vertex) const
    {
        return Coincide(PositionOf(m_points, vertex), PositionOf(m_points, m_members.front()));
    }
    // True when a corner of t is a member. A triangle that touches the hub with a shared vertex
    // does not count.
    bool IsHubTriangle(std::int32_t t) const
    {
        return std::ranges::any_of(m_members, [&](std::int32_t member) { return m_triangleOf[member] == t; });
    }
    /// The vertex after v in t, or -1 when t has no corner v.
    std::int32_t After(std::int32_t t, std::int32_t v) const
    {
        for (int c = 0; c < 3; ++c) {
            if (Corner(t, c) == v)
                return Corner(t, (c + 1) % 3);
        }
        return -1;
    }
    int CornerOf(std::int32_t t, std::int32_t v) const
    {
        int c = 0;
        while (Corner(t, c) != v)
            ++c;
        return c;
    }

    void FindSingles()
    {
        const std::size_t vertexCount = m_points.size() / 3;
        std::vector<int> users(vertexCount);
        m_triangleOf.assign(vertexCount, -1);
        for (std::int32_t t = 0; t < m_count; ++t) {
            for (int c = 0; c < 3; ++c) {
                const std::int32_t v = Corner(t, c);
                // A triangle that names v twice counts once, because m_triangleOf[v] is already t
                // at the second corner.
                users[v] += m_triangleOf[v] != t;
                m_triangleOf[v] = t;
            }
        }
        for (std::int32_t v = 0; v < std::ssize(users); ++v) {
            if (users[v] == 1)
                m_singles.push_back(v);
        }
    }

    void FindMembers()
    {
        std::vector<int> group(m_singles.size());
        // Group 0 means ungrouped. Its size stays 0, so any real group, which has at least two
        // vertices, beats it.
        std::vector<int> sizes = {0};
        const auto coincide = [this](std::int32_t a, std::int32_t b) {
            return Coincide(PositionOf(m_points, a), PositionOf(m_points, b));
        };
        for (std::size_t i = 0; i < m_singles.size(); ++i) {
            if (group[i] != 0)
                continue;
            for (std::size_t j = i + 1; j < m_singles.size(); ++j) {
                if (group[j] != 0 || !coincide(m_singles[i], m_singles[j]))
                    continue;
                if (group[i] == 0) {
                    group[i] = static_cast<int>(sizes.size());
                    sizes.push_back(1);
                }
                group[j] = group[i];
                ++sizes[group[i]];
            }
        }
        // The first of equal maxima is taken, so the earlier group wins a tie; 0 means that there
        // is no group and m_members stays empty.
        const auto largest = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
        for (std::size_t i = 0; largest != 0 && i < m_singles.size(); ++i) {
            if (group[i] == largest)
                m_members.push_back(m_singles[i]);
        }
    }

    // Triangle t leaves along the edge from single to w. A lender comes back from w to a
    // coinciding vertex, and putting that vertex after single gives t the lender's edge in
    // reverse, with the same two vertices.
    void StitchAtSingle(std::int32_t single)
    {
        const std::int32_t t = m_triangleOf[single];
        const std::int32_t w = After(t, single);
        for (const std::int32_t member : m_members) {
            const std::int32_t other = m_triangleOf[member];
            if (other != t && !m_claimed[other] && After(other, w) == member)
                return Borrow(t, CornerOf(t, single), member, other);
        }
        // No hub triangle returns from w, so look among those that reach the hub with a shared
        // vertex. The test for y >= 0 must come before AtHub, which would otherwise read the
        // position of vertex -1.
        for (std::int32_t other = 0; other < m_count; ++other) {
            const std::int32_t y = After(other, w);
            if (!IsHubTriangle(other) && y >= 0 && AtHub(y))
                return Borrow(t, CornerOf(t, single), y, other);
        }
    }

    void StitchOtherTriangle(std::int32_t t3)
    {
        int c = 0;
        while (c < 3 && !AtHub(Corner(t3, c)))
            ++c;
        if (c == 3)
            return;
        const std::int32_t a = Corner(t3, c);
        const std::int32_t b = After(t3, a);
        for (std::int32_t t = 0; t < m_count; ++t) {
            // A claimed triangle is treated as if it had no corner b, so it neither lends nor ends
            // the search.
            const std::int32_t y = m_claimed[t] ? -1 : After(t, b);
            if (y == a)
                return;
            if (y >= 0 && AtHub(y))
                return Borrow(t3, c, y, t);
        }
    }

    // Here after is a corner number from 0 to 2, not a vertex. A triangle holds one borrowed
    // vertex, and a later call for the same t replaces it.
    void Borrow(std::int32_t t, int after, std::int32_t vertex, std::int32_t lender)
    {
        m_added[t] = {vertex, after};
        m_claimed[lender] = true;
    }

    FaceList Rebuilt() const
    {
        FaceList faces;
        for (std::int32_t t = 0; t < m_count; ++t) {
            faces.push_back(m_added[t] ? 4 : 3);
            for (int c = 0; c < 3; ++c) {
                faces.push_back(Corner(t, c));
                if (m_added[t] && m_added[t]->second == c)
                    faces.push_back(m_added[t]->first);
            }
        }
        return faces;
    }

    const std::vector<float>& m_points;
    const FaceList& m_faces;
    // Must stay declared ahead of m_claimed and m_added, whose initialisers take their size from
    // it.
    std::int32_t m_count;
    std::vector<std::int32_t> m_triangleOf; // The last triangle that uses the vertex.
    std::vector<std::int32_t> m_singles;
    std::vector<std::int32_t> m_members;
    std::vector<bool> m_claimed;
    std::vector<std::optional<std::pair<std::int32_t, int>>> m_added;
};

} // namespace

TEST(CoincidentPointsTest, GroupsGatherAroundTheirFirstMemberAndTheEarlierWinsATie)
{
    EXPECT_THAT(LargestGroup(Along({5, 7, 7, 5, 9})), ElementsAre(0, 3));
    EXPECT_THAT(LargestGroup(Along({5, 7, 7, 5, 7})), ElementsAre(1, 2, 4));
    // Vertex 2 is within reach of vertex 1 but not of vertex 0, around which the group gathers, so
    // it is left out.
    EXPECT_THAT(LargestGroup(Along({0, 0.9e-8F, 1.8e-8F, -0.9e-8F})), ElementsAre(0, 1, 3));
    EXPECT_THAT(LargestGroup(Along({NAN, 3e38F, NAN, INFINITY, INFINITY, 3e38F})), ElementsAre(1, 5));
    EXPECT_THAT(LargestGroup(Along({0, 1.1e-8F})), IsEmpty());
}

TEST(CoincidentPointsTest, GridFindsWhatComparingAllPairsFinds)
{
    // A cloud a few tolerances wide, around a corner of the grid's cells.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(1e-8F, 5e-8F);
    for (int round = 0; round < 100; ++round) {
        std::vector<float> points(40 * 3);
        std::ranges::generate(points, [&] { return coordinate(random); });
        ASSERT_EQ(LargestGroup(points), LargestGroupByComparingAll(points)) << round;
    }
}

TEST(CornerStitchingTest, EachTriangleOfAClosedFanBorrowsThePreviousApex)
{
    // The apex is vertices 0 to 2, and it is the first, the second and the third corner in turn.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 1, 2, 3}), {3, 0, 3, 4, 3, 5, 1, 4, 3, 5, 3, 2}),
                ElementsAre(4, 0, 2, 3, 4, 4, 5, 1, 0, 4, 4, 5, 3, 2, 1));
}

// Vertex 2 has two users, so the members are 0 and 1. The last triangle already returns from 6 to
// the third one's own vertex 2, which is why it needs nothing.
TEST(CornerStitchingTest, TrianglesThatShareTheirApexJoinTheFanAtBothEnds)
{
    // The last two share vertex 2. The first borrows it, the third borrows vertex 1, the fourth needs
    // nothing.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 1, 2, 3, 4}), {3, 0, 3, 4, 3, 1, 4, 5, 3, 2, 5, 6, 3, 2, 6, 3}),
                ElementsAre(4, 0, 2, 3, 4, 4, 1, 0, 4, 5, 4, 2, 1, 5, 6, 3, 2, 6, 3));
}

// Vertex 2 borrows 0 from the first triangle. For vertex 3 that lender is claimed, so the search
// moves on to the second triangle and vertex 1.
TEST(CornerStitchingTest, ATriangleLendsItsApexOnce)
{
    // The last two triangles both leave the hub towards vertex 5, from where two others return to it.
    EXPECT_THAT(Stitched(Along({0, 0, 0, 0, 1, 2, 3}), {3, 0, 4, 5, 3, 1, 4, 5, 3, 2, 5, 6, 3, 3, 5, 6}),
                ElementsAre(3, 0, 4, 5, 3, 1, 4, 5, 4, 2, 0, 5, 6, 4, 3, 1, 5, 6));
}

TEST(CornerStitchingTest, OtherListsStayAsTheyAre)
{
    const std::vector<float> points = Along({0, 0, 0, 1, 2, 3, 4});
    // In turn: a lone triangle, two triangles with just one corner at the hub, and a list that
    // already holds a quad.
    const FaceList lists[] = {
        {3, 0, 1, 3},
        {3, 0, 3, 4, 3, 4, 3, 5},
        {3, 0, 3, 4, 3, 1, 4, 5, 4, 2, 5, 6, 3},
    };
    for (const FaceList& faces : lists)
        EXPECT_EQ(Stitched(points, faces), faces);
}

TEST(CornerStitchingTest, IndexedSearchesStitchAsPlainOnesWould)
{
    // Copies of the hub near 0, not all within reach of each other, and rim points, in random triangles.
    std::mt19937 random(7);
    const auto below = [&random](int limit) { return static_cast<std::int32_t>(random() % limit); };
    for (int round = 0; round < 3000; ++round) {
        std::vector<float> xs;
        // The limit is drawn anew on each pass, and at least two copies result. The offsets 0.9e-8
        // and -0.9e-8 each reach 0 but not one another.
        for (int copy = 0; copy < 2 + below(5); ++copy)
            xs.push_back(std::array{0.0F, 0.9e-8F, -0.9e-8F}[below(3)]);
        for (int rim = 1; rim < 3 + below(5); ++rim)
            xs.push_back(static_cast<float>(rim));
        std::ranges::shuffle(xs, random);

        FaceList faces;
        const auto vertexCount = static_cast<int>(xs.size());
        for (int triangle = 0; triangle < 2 + below(6); ++triangle) {
            const std::int32_t a = below(vertexCount);
            // The offset runs from 1 to vertexCount - 1, so b differs from a. With two copies and
            // two rim points at least, a third distinct corner exists and the loop for c can end.
            const std::int32_t b = (a + 1 + below(vertexCount - 1)) % vertexCount;
            std::int32_t c = below(vertexCount);
            while (c == a || c == b)
                c = below(vertexCount);
            faces.insert(faces.end(), {3, a, b, c});
        }
        const std::vector<float> points = Along(xs);
        ASSERT_EQ(Stitched(points, faces), PlainStitching(points, faces).Result()) << round;
    }
}
