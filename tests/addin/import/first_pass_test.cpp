/*
 * Builds the bodies of parts, assemblies and drawings into the segment "shared" and checks which
 * were built and in what order. Each body carries a display state that ends up in its segment's
 * name, so "body2ds5" is the second body built, from data in state 5. The fixture fills a document
 * by hand, BuildFirstPass builds from it, and some tests then run BuildDocumentScene to see which
 * shared bodies each configuration's branch includes. That second step has to follow the first,
 * whose bodies it refers to.
 */
#include "addin/import/first_pass.h"

#include "addin/import/document_scene.h"
#include "tests/support/scene_test.h"
#include "tests/support/solids.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ModelDisplayData::Kind;

namespace {

// The display state shows in a body's segment name, and so tells which data was built.
std::shared_ptr<uoTempPartTessData_c> PartInState(int displayState)
{
    auto part = Part();
    part->displayState = displayState;
    return part;
}

std::shared_ptr<ComponentRecord> ComponentInState(int displayState)
{
    // The part's own state is 99, so a name ending in "ds99" would betray that the component's
    // state was not the one used.
    auto component = Component(L"A-1@Top", PartInState(99));
    component->displayState = displayState;
    return component;
}

std::unique_ptr<ModelDisplayData> ModelOfKind(Kind kind, int displayState)
{
    // Bodies and components differ by one in state, which tells them apart: from 40, a part would
    // show "ds40" and an assembly "ds41".
    return std::make_unique<ModelDisplayData>(
        ModelDisplayData{.kind = kind,
                         .bodies = PartInState(displayState),
                         .components = {ComponentInState(displayState + 1)}});
}

class FirstPassTest : public SceneTest {
protected:
    // Takes the document's own pointer for the kind, such as doc.partData, and links the model
    // back to the document. Version 10000 lets an assembly's configurations count; at 9999 they no
    // longer do.
    void Holds(std::unique_ptr<ModelDisplayData>& model, Kind kind)
    {
        model = ModelOfKind(kind, 0);
        model->document = &doc;
        doc.versionHistory = {.currentVersion = 10000};
    }

    void AddConfiguration(const CString& name, int displayState)
    {
        // The index is the size before the new element is added, so the first configuration gets
        // 0.
        doc.configNamesByIndex[static_cast<int>(doc.configurations.size())] = name;
        doc.configurations.push_back(std::make_unique<ConfigurationData>(
            ConfigurationData{name, PartInState(displayState), {{ComponentInState(displayState)}}}));
        // This pointer does not own. It stays valid when the vector grows, because the
        // configuration itself lies on the heap.
        doc.configResults[name] = doc.configurations.back().get();
    }

    std::vector<std::string> BuiltBodies()
    {
        EXPECT_TRUE(BuildFirstPass(doc, document));
        return Exists("shared") ? ChildNames("shared") : std::vector<std::string>();
    }

    DisplayListDocument doc;
};

} // namespace

TEST_F(FirstPassTest, PartWithoutConfigurationsIsBuiltAsItStands)
{
    Holds(doc.partData, Kind::Part);

    EXPECT_THAT(BuiltBodies(), ElementsAre("body1ds0"));
}

TEST_F(FirstPassTest, PartIsBuiltInTheReadersOrderAndEachBranchShowsItsOwnBodies)
{
    Holds(doc.partData, Kind::Part);
    AddConfiguration(L"A", 5);
    AddConfiguration(L"B", 6);
    // B has no bodies of its own, so the model's, in state 0, must stand in for them.
    doc.configurations[1]->bodies = nullptr;
    doc.configOrder = {1, 0};

    // A is built before B although configOrder names B first. The branches do follow configOrder:
    // config0 is B with "ds0", and config1 is A with "ds5".
    EXPECT_THAT(BuiltBodies(), ElementsAre("body1ds5", "body2ds0"));
    EXPECT_EQ(doc.currentConfigName, L"B");

    BuildDocumentScene(doc, document);
    EXPECT_THAT(Includes("config0/sheet0/view0/3dmodel/includes/instance0"), ElementsAre("shared/body2ds0"));
    EXPECT_THAT(Includes("config1/sheet0/view0/3dmodel/includes/instance0"), ElementsAre("shared/body1ds5"));
}

TEST_F(FirstPassTest, AssemblyIsBuiltInTheDocumentsOrderAndEachBranchShowsItsOwnComponents)
{
    Holds(doc.assemblyData, Kind::Assembly);
    AddConfiguration(L"A", 5);
    AddConfiguration(L"B", 6);
    // Configurations alone build nothing in an assembly as long as configOrder is empty.
    EXPECT_THAT(BuiltBodies(), IsEmpty());

    // No configuration has index 7. It is passed over without using up a branch number, so A is
    // still config1 below.
    doc.configOrder = {1, 7, 0};
    EXPECT_THAT(BuiltBodies(), ElementsAre("body1ds6", "body2ds5"));

    BuildDocumentScene(doc, document);
    EXPECT_THAT(Includes("config1/sheet0/view0/3dmodel/includes/assempart0/part"),
                ElementsAre("shared/body2ds5"));
}

TEST_F(FirstPassTest, OldAssemblyIsBuiltOnceWhateverTheReaderReports)
{
    Holds(doc.assemblyData, Kind::Assembly);
    doc.versionHistory->currentVersion = 9999;
    AddConfiguration(L"A", 5);
    doc.configOrder = {0};

    // State 1 is that of the model's own component; the configuration's would be 5.
    EXPECT_THAT(BuiltBodies(), ElementsAre("body1ds1"));
}

TEST_F(FirstPassTest, OnlyComponentsWithBodiesReportProgress)
{
    Holds(doc.assemblyData, Kind::Assembly);
    doc.assemblyData->components = {nullptr, ComponentInState(0), Component(L"Sub-1@Top"),
                                    ComponentInState(0)};
    const ProgressRecorder progress;

    BuiltBodies();

    // Each part reports 0 for its only body.
    EXPECT_THAT(progress.scales, ElementsAre(0.25, 0.75));
    // A component's fraction is its position among all four entries, 1/4 and 3/4, so those passed
    // over still count.
    EXPECT_THAT(progress.fractions, ElementsAre(0, 0.25, 0, 0.75));
}

TEST_F(FirstPassTest, DrawingBuildsWhatItsNestedListsReferTo)
{
    Holds(doc.drawingData, Kind::Drawing);
    auto& models = doc.drawingData->referencedModels;
    models.push_back(ModelOfKind(Kind::Part, 10));
    models.push_back(nullptr);
    models.push_back(ModelOfKind(Kind{7}, 20));
    models.push_back(std::make_unique<ModelDisplayData>());
    models.push_back(ModelOfKind(Kind::Drawing, 30));
    models.back()->referencedModels.push_back(ModelOfKind(Kind::Assembly, 40));

    // The nested assembly gives its component, 40 + 1. The drawings' own bodies and components,
    // the empty entry, the unknown kind and the model without data add nothing.
    EXPECT_THAT(BuiltBodies(), ElementsAre("body1ds10", "body2ds41"));
}

TEST_F(FirstPassTest, NothingIsBuiltWithoutAView)
{
    Holds(doc.partData, Kind::Part);
    document.DestroyView();

    // Called directly, because BuiltBodies expects success.
    EXPECT_FALSE(BuildFirstPass(doc, document));
    EXPECT_FALSE(Exists("shared"));
}
