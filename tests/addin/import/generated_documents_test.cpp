// Documents made from fixed seeds, each through what every well-formed document must come through. A failure
// gives its seed and a small description that fails the same way; keep that beside the test of the mend.
#include "tests/support/generated/shrinking.h"

#include "standin/graphics/scene_tree.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kSeedsPerBatch = 25;
constexpr std::uint64_t kBatches = 12;

class GeneratedDocumentsTest : public testing::TestWithParam<std::uint64_t> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedDocumentsTest, testing::Range<std::uint64_t>(0, kBatches),
                         [](const auto& batch) {
                             return "From" + std::to_string(batch.param * kSeedsPerBatch);
                         });

TEST_P(GeneratedDocumentsTest, OpenAgainAndSaveIntoTheSameScene)
{
    const std::uint64_t first = GetParam() * kSeedsPerBatch;
    for (std::uint64_t seed = first; seed < first + kSeedsPerBatch; ++seed) {
        if (const std::string report = FaultReportOfSeed(seed); !report.empty())
            ADD_FAILURE() << report;
    }
}

namespace {

/// A model with a line in the style of a line pattern, a named segment and a picture, as the comparison
/// sees it.
std::string SceneText(std::string_view pattern, std::string_view segment, std::string_view picture,
                      float lineEnd = 1)
{
    standin::SceneTree tree;
    standin::Segment& model = tree.MakePath(tree.Root(), "model");
    standin::Segment& style = tree.MakePath(model, "sheet0/" + std::string(segment));
    tree.SetAttribute(style, standin::Attribute::LinePattern, pattern);
    tree.Insert(style, standin::MakeGeometry(standin::GeometryType::Line, {{0, 0, 0}, {lineEnd, 0, 0}}));
    tree.MakePath(model, std::string(picture)).options["name"] = "/model/texturedefs";
    return ComparableSceneText(tree, model);
}

} // namespace

// The two opens of a document are trusted to agree only where this comparison says so.
TEST(ComparableSceneTextTest, LeavesOutTheNamesThatGrowAndNothingElse)
{
    const std::string scene =
        SceneText("lmn-CENTER~1", "text3D4", "image-0123abcd-0000-1111-2222-333344445555");

    EXPECT_EQ(SceneText("lmn-CENTER~12", "text3D17", "image-ffffffff-0000-1111-2222-333344445555"), scene);
    EXPECT_NE(SceneText("lmn-CENTER", "text3D4", "image-0123abcd-0000-1111-2222-333344445555"), scene);
    EXPECT_NE(SceneText("lmn-CENTER~1", "text3D4", "image-0123abcd-0000-1111-2222-333344445555", 2), scene);
    EXPECT_NE(SceneText("lmn-CENTER~1", "text4D4", "image-0123abcd-0000-1111-2222-333344445555"), scene);
    EXPECT_NE(SceneText("lmn-CENTER~1", "text3D4", "image-0123abcd"), scene);
    // A texture definition names its own model, wherever that lies.
    EXPECT_NE(scene.find("<model>/texturedefs"), std::string::npos) << scene;
}
