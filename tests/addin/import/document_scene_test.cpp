#include "addin/import/document_scene.h"

#include "platform/foundation/format.h"
#include "tests/support/import_test.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;

namespace {

constexpr const char* kThreeConfigurations = R"(
    "configurations": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "activeConfigName": "B",
    "configNamesByIndex": {"0": "A", "1": "B", "2": "C"}, "configOrder": [2, 7, 1, 0])";

class DocumentSceneTest : public ImportTest {
protected:
    void Build(const std::string& members) { ASSERT_TRUE(Import(Pack("{" + members + "}"))); }

    std::vector<std::string> OfBranches(std::string_view option)
    {
        std::vector<std::string> values;
        for (const std::string& name : ChildNames(".")) {
            if (name.starts_with("config"))
                values.push_back(Option(name, option));
        }
        return values;
    }
};

} // namespace

TEST_F(DocumentSceneTest, SkeletonHasUnitsHandednessAndReorientation)
{
    Build(
        R"("lengthUnit": 3, "angleUnit": 1, "activeConfigName": "a, b = c", "reorientXform": {"translation": [1, 2, 3]})");

    EXPECT_THAT(ChildNames("."), ElementsAre("reorient", "reference", "config0"));
    EXPECT_EQ(Option(".", "length") + Option(".", "angle"), "31");
    EXPECT_THAT(Texts(".", Attribute::Handedness), ElementsAre("right"));
    EXPECT_THAT(*SegmentAt("reorient").matrix, MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
    EXPECT_EQ(Option("config0", "config name"), "a, b = c");
}

TEST_F(DocumentSceneTest, ModeCodeSetsTheModeUnlessItIsPinned)
{
    const std::tuple<int, int, int, bool, bool> cases[] = {
        {10, 0, 2, true, false},   {20, 0, 4, false, true}, {30, 0, 4, false, true},
        {999, 0, 5, false, false}, {7, 5, 0, false, false}, {10, 1, 1, true, false},
    };
    standin::Model& model = document.model;
    for (const auto& [code, before, after, flag1, flag2] : cases) {
        model.documentMode = DocumentMode{before};
        model.documentModeFlag1 = model.documentModeFlag2 = false;
        Build(LoadEString(R"("versionHistory": {"modeCode": %d})", code).GetAsUTF8());
        EXPECT_EQ(std::tuple(model.documentMode, model.documentModeFlag1, model.documentModeFlag2),
                  std::tuple(DocumentMode{after}, flag1, flag2))
            << code;
    }
}

TEST_F(DocumentSceneTest, ViewAndCameraFollowTheDocumentUnlessKept)
{
    Build(R"("displayCode": 2, "partData": {"modelXform": {"translation": [5, 0, 0]}})");
    EXPECT_EQ(document.view->displayCode, 3);
    EXPECT_FALSE(document.view->initialCamera) << "there are no bounds";
    EXPECT_EQ(document.model.initialMatrix[12], 5);

    Build(
        R"("displayCode": 3, "displayFlag": 1, "partData": {"bounds": {"low": [1, 2, 3], "high": [4, 5, 6]}})");
    document.model.keepViewDisplay = document.model.keepCamera = true;
    Build(R"("displayCode": 0, "partData": {"bounds": {"low": [0, 0, 0], "high": [9, 9, 9]}})");

    EXPECT_EQ(document.view->displayCode, 2);
    EXPECT_TRUE(document.view->displayFlag);
    EXPECT_EQ(document.view->initialCamera->low.y, 2);
    EXPECT_EQ(document.view->initialCamera->high.z, 6);
    EXPECT_EQ(document.view->cameraChangeCount, 2);
}

TEST_F(DocumentSceneTest, BranchesFollowTheOrderAndOnlyTheActiveOneShows)
{
    Build(kThreeConfigurations +
          std::string(R"(, "partData": {}, "annotVisibilityByConfig": {"A": "v=a", "C": "v=c"})"));

    EXPECT_THAT(OfBranches("config name"), ElementsAre("C", "B", "A"));
    EXPECT_THAT(OfBranches("v"), ElementsAre("c", "", "a"));
    EXPECT_THAT(Texts("config0", Attribute::Visibility), ElementsAre("off"));
    EXPECT_THAT(Texts("config0", Attribute::RenderingOptions), ElementsAre("attribute lock = visibility"));
    EXPECT_THAT(Texts("config1", Attribute::Visibility), IsEmpty());
    EXPECT_TRUE(Exists("config2/sheet0/view0/3dmodel/includes"));
    EXPECT_THAT(document.view->configObjects, ElementsAre(NotNull(), NotNull(), NotNull()));
    EXPECT_TRUE(document.model.hasModelViews) << "a part with configurations is not asked for its bodies";
}

TEST_F(DocumentSceneTest, LoneAnnotationTextServesAllConfigurations)
{
    Build(kThreeConfigurations + std::string(R"(, "partData": {}, "annotVisibilityByConfig": {"B": "v=b"})"));

    EXPECT_THAT(OfBranches("v"), ElementsAre("b", "b", "b"));
}

TEST_F(DocumentSceneTest, NoMoreBranchesAreBuiltThanTheReaderReports)
{
    Build(
        R"("assemblyData": {}, "versionHistory": {"currentVersion": 10000}, "configurations": [{"name": "A"}, {"name": "B"}],
             "configNamesByIndex": {"0": "A", "1": "X"}, "configOrder": [1, 0, 0])");

    EXPECT_THAT(OfBranches("config name"), ElementsAre("X", "A"));
    EXPECT_THAT(document.view->configObjects, ElementsAre(IsNull(), NotNull()));
    EXPECT_EQ(document.view->configObjectCount, 2);
}

TEST_F(DocumentSceneTest, OldAssemblyIsBuiltOnce)
{
    Build(kThreeConfigurations +
          std::string(R"(, "assemblyData": {}, "versionHistory": {"currentVersion": 9999})"));

    EXPECT_THAT(OfBranches("config name"), ElementsAre("B"));
    EXPECT_FALSE(document.view->hasConfigObjects);
    EXPECT_FALSE(document.model.hasModelViews);
}

TEST_F(DocumentSceneTest, LineStylesBecomeNamedPatterns)
{
    const std::string parallel =
        ", parallel, 1.5 weight, 0.01000 oru dash, blank, 0.01000 oru dash, segmented";
    const std::string styles = R"json("lineStyleMgr": {"styles": [
        {"name": "Center 1.5/a_b-c", "segments": [10, -2.5, 2]}, null, {"name": "Dashed", "segments": [0, -1e-9]},
        {"name": "dot (é)", "segments": [1], "parallel": true}]})json";

    Build(styles + R"(, "drawingData": {"sheets": [{"parallelLineMode": 1}]})");
    EXPECT_EQ(viewer.tree.lineStyles,
              (std::map<std::string, std::string>{
                  {"lmn-Center 1.5/a_b-c", "0.0508 wsu dash,0.0127 wsu blank,0.01016 wsu dash"},
                  {"lmn-Dashed", "2 px dash,2 px blank, fit = stretch"},
                  {"lmn-$3", "0.00508 wsu dash" + parallel},
              }));

    Build(styles + R"(, "drawingData": {"sheets": [{"parallelLineMode": 0}]})");
    EXPECT_EQ(viewer.tree.lineStyles["lmn-$3~1"], "blank" + parallel);
    EXPECT_EQ(viewer.tree.lineStyles["lmn-$3"], "0.00508 wsu dash" + parallel);
}

TEST_F(DocumentSceneTest, LineStyleDefinedOtherwiseEarlierGetsANameOfItsOwn)
{
    const auto build = [&](const char* styles) {
        Build(LoadEString(R"("lineStyleMgr": {"styles": [%s]})", styles).GetAsUTF8());
    };
    build(R"json({"name": "Center", "segments": [10]}, {"name": "(a)", "segments": [1]})json");
    build(R"json({"name": "CENTER", "segments": [20]}, {"name": "Center", "segments": [10]},
                 {"name": "Center", "segments": [30]}, {"name": "(b)", "segments": [2]})json");
    build(R"json({"name": "Center", "segments": [40]}, {"name": "Center", "segments": [30]})json");

    EXPECT_EQ(viewer.tree.lineStyles, (std::map<std::string, std::string>{
                                          {"lmn-Center", "0.0508 wsu dash"},
                                          {"lmn-$1", "0.00508 wsu dash"},
                                          {"lmn-CENTER~1", "0.1016 wsu dash"},
                                          {"lmn-Center~2", "0.1524 wsu dash"},
                                          {"lmn-$3", "0.01016 wsu dash"},
                                          {"lmn-Center~3", "0.2032 wsu dash"},
                                      }));
}

TEST_F(DocumentSceneTest, OnlyAModelWithNothingToShowHasNoModelViews)
{
    const std::pair<const char*, bool> cases[] = {
        {R"("partData": {})", false},
        {R"("partData": {"bodies": {"bodies": [{"bodyId": 1}]}})", true},
        {R"("assemblyData": {})", false},
        {R"("assemblyData": {"components": [{"path": "A-1@Top"}]})", true},
        {R"("drawingData": {})", false},
        {R"("drawingData": {"referencedModels": [null]})", true},
        {"", true},
    };
    for (const auto& [members, expected] : cases) {
        document.model.hasModelViews = true;
        Build(members);
        EXPECT_EQ(document.model.hasModelViews, expected) << members;
    }
}

TEST_F(DocumentSceneTest, ActiveNameGoesToThePositionOfTheFirstConfigurationThatTheOrderNames)
{
    Build(R"("partData": {}, "configurations": [{"name": "A"}], "activeConfigName": "B",
             "configNamesByIndex": {"0": "A", "1": "B"}, "configOrder": [7, 0, 1])");

    EXPECT_THAT(ChildNames("."), ElementsAre("reference", "config1", "config0"));
    EXPECT_EQ(Option("config1", "config name"), "B");
    EXPECT_FALSE(Exists("config1/sheet0")) << "the reader reports one configuration";
    EXPECT_EQ(Option("config0", "config name"), "A");
}
