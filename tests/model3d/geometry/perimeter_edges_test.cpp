/*
 * Feeds flat face lists to PerimeterEdges and compares the polylines it draws with the expected
 * chains of vertex indexes.
 */
#include "model3d/geometry/perimeter_edges.h"

#include "addin/core/segments.h"
#include "tests/support/scene_test.h"

namespace {

using Indexes = std::vector<std::int32_t>;

class PerimeterEdgesTest : public SceneTest {
protected:
    /// Each vertex lies at x = its index, so that a chain can be read back as indexes.
    std::vector<Indexes> Chains(const Indexes& faces)
    {
        std::vector<float> points;
        for (int vertex = 0; vertex < 8; ++vertex)
            points.insert(points.end(), {static_cast<float>(vertex), 0, 0});

        const SegmentScope segment("");
        PerimeterEdges edges;
        edges.AddFaceEdges(faces);
        edges.EmitChains(points);

        std::vector<Indexes> chains;
        for (const standin::Geometry& polyline : GeometryIn(SegGetPath(0).GetAsUTF8())) {
            Indexes& chain = chains.emplace_back();
            // Points are stored as x, y, z floats, so the first of each three gives the index
            // back.
            for (std::size_t i = 0; i < polyline.points.size(); i += 3)
                chain.push_back(static_cast<std::int32_t>(polyline.points[i]));
        }
        return chains;
    }
};

} // namespace

TEST_F(PerimeterEdgesTest, EdgesOfExactlyOneFacetAreWalkedIntoChains)
{
    // A face is a corner count followed by its corners. In the fork, the walk starts at 0 and at
    // vertex 1 takes 1-4 before 1-2, because that face was added first. An edge of three facets is
    // dropped like a shared one: without 0-1, the six edges left form a chain that starts at 0 and
    // ends at 1.
    const struct {
        const char* name;
        Indexes faces;
        std::vector<Indexes> chains;
    } cases[] = {
        {"nothing", {}, {}},
        {"shared edge", {3, 0, 1, 2, 3, 2, 1, 3}, {{0, 1, 3, 2, 0}}},
        {"two loops, the lowest vertex first", {4, 7, 6, 5, 4, 3, 0, 1, 2}, {{0, 1, 2, 0}, {4, 5, 6, 7, 4}}},
        {"a fork takes the earliest edge", {3, 1, 4, 3, 3, 0, 1, 2}, {{0, 1, 4, 3, 1, 2, 0}}},
        {"edge of three facets", {3, 0, 1, 2, 3, 0, 1, 3, 3, 0, 1, 4}, {{0, 2, 1, 3, 0, 4, 1}}},
        {"repeated corner", {4, 0, 0, 1, 2}, {{0, 1, 2, 0}}},
        {"pentagon, and a face cut short", {5, 0, 1, 2, 3, 4, 3, 5, 6, 7, 3, 0, 1}, {{5, 6, 7, 5}}},
    };
    for (const auto& [name, faces, chains] : cases)
        EXPECT_EQ(Chains(faces), chains) << name;
}
