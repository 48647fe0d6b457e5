/*
 * Feeds lists of component records to BuildAssemblyTree and reads the resulting segments back by
 * path. Records are linked by the text of their paths, so several tests vary that text and the
 * order of the records. One ProcessedItems lives through a test and goes to TessellatePart as well
 * as to each Build. Tests that look at shells or faces tessellate their parts before the build, as
 * the tree includes bodies by path.
 */
#include "model3d/structure/assembly_tree.h"

#include "addin/core/segments.h"
#include "model3d/geometry/part_tessellation.h"
#include "platform/classlib/exceptions.h"
#include "tests/model3d/structure/structure_test.h"

using standin::Attribute;
using standin::GeometryType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AssemblyTreeTest : public StructureTest {
protected:
    void Build(uoTempAssemblySHDDataArray_c components, const std::vector<CString>& hidden = {})
    {
        model.components = std::move(components);
        BuildAssemblyTree(document, model, hidden, processed);
    }

    bool IsOff(const char* path)
    {
        return Texts(path, Attribute::Visibility) == std::vector<std::string>{"off"};
    }

    /// In a drawing view: "Cover", hidden and of a locked red, and a tessellated part below it on a layer.
    uoTempAssemblySHDDataArray_c CoverAndPlate(std::int16_t plateLayer)
    {
        EnterDrawingView();
        part = Part();
        TessellatePart(document, part.get(), kNoDisplayState, processed, nullptr);
        const auto cover = Component(L"Cover-1@Top");
        cover->visible = false;
        cover->visualProperties = Paint(0x0000FF, 0.5);
        const auto plate = Component(L"Cover-1@Top/Plate-1@Cover", part);
        // The layer of a component is a position in the view's table, not a layer number: 0 means
        // the first entry, which is layer 1, and 1 the second, layer 0.
        plate->layer = plateLayer;
        return {cover, plate};
    }

    /// What the part's shell at the path is drawn with: the cover's state, locked colour and heuristics.
    void ExpectDrawnAsInTheCover(const std::string& path)
    {
        const SceneKey shell = GeometryKey("shared", GeometryType::Shell);
        EXPECT_EQ(DrawnWith(path, shell, Attribute::Visibility, "faces"), "off") << path;
        EXPECT_EQ(DrawnWith(path, shell, Attribute::Color, "faces/diffuse"),
                  "r=1.000000 g=0.000000 b=0.000000")
            << path;
        EXPECT_EQ(DrawnWith(path, shell, Attribute::Heuristics, "backplane culling"), "off") << path;
    }

    ProcessedItems processed;
    std::shared_ptr<uoTempPartTessData_c> part;
};

} // namespace

TEST_F(AssemblyTreeTest, SubassemblyMetAsLeafIsFoundAgainByItsChildren)
{
    // The null record and the one without a name in its path take no position, so B-1 is the third
    // child. C-1 starts as a leaf and becomes subassem1 in the same place when D-1 arrives.
    // Doubled separators do not count, so E-2 lands below the same C-1 and D-1.
    Build({Component(L"A-1@Top"), nullptr, Component(L"C-1@Top"), Component(L"@/"), Component(L"B-1@Top"),
           Component(L"C-1@Top/D-1@C"), Component(L"C-1@@Top//D-1@C/E-2@D")});

    EXPECT_THAT(ChildNames("."), ElementsAre("assempart0", "subassem1", "assempart2"));
    EXPECT_THAT(ChildNames("subassem1"), ElementsAre("subassem0"));
    EXPECT_EQ(Option("subassem1", "name"), "C-1~Default");
    EXPECT_EQ(Option("subassem1/subassem0/assempart0", "name"), "E-2~Default");
}

TEST_F(AssemblyTreeTest, PathPrefersTheExactNameThenTheFirstConfiguration)
{
    const auto other = Component(L"C-1@Top");
    other->configName = L"Other";

    // A-1's path creates a node for X-1 without a configuration. The X-1 record after it becomes a
    // separate assempart1, and B-1 still goes to the exact match, subassem0. C-1 has no such node,
    // so D-1 joins the first of its two configurations, subassem2.
    Build({Component(L"X-1@Top/A-1@X"), Component(L"X-1@Top"), Component(L"X-1@Top/B-1@X"),
           Component(L"C-1@Top"), other, Component(L"C-1@Top/D-1@C")});

    EXPECT_THAT(ChildNames("."), ElementsAre("subassem0", "assempart1", "subassem2", "assempart3"));
    EXPECT_THAT(ChildNames("subassem0"), ElementsAre("assempart0", "assempart1"));
}

TEST_F(AssemblyTreeTest, PartsArePlacedAndShareTheirBodies)
{
    const auto bolt = Part({Body(), nullptr, Body()});
    const auto second = Component(L"Bolt-2@Top", bolt);
    second->transform.translation = {1, 2, 3};
    second->displayState = 4;

    Build({Component(L"Bolt-1@Top", bolt), second, Component(L"Empty-1@Top")});

    // The null entry uses up no body number. The display state is part of the body's path, so one
    // part has a separate set of bodies for state 4.
    EXPECT_THAT(Includes("assempart0/part"), ElementsAre("shared/body1", "shared/body2"));
    EXPECT_THAT(Includes("assempart1/part"), ElementsAre("shared/body1ds4", "shared/body2ds4"));
    EXPECT_THAT(SegmentAt("assempart1/part").matrix.value(),
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
    EXPECT_FALSE(SegmentAt("assempart1").matrix);
    EXPECT_THAT(ChildNames("assempart2"), IsEmpty());
}

TEST_F(AssemblyTreeTest, ComponentsHaveTheirOwnVisibilityAndMaterial)
{
    const auto hidden = Component(L"Cover-1@Top");
    hidden->visible = false;
    hidden->visualProperties = Paint(0x0000FF);
    const auto glass = Component(L"Window-1@Top");
    glass->visualProperties = Paint(0xFF0000, 0.5);

    Build({hidden, glass});

    EXPECT_TRUE(IsOff("assempart0"));
    EXPECT_FALSE(IsOff("assempart1"));
    // Colours hold red in their low byte, so 0x0000FF reads as 1 0 0.
    EXPECT_EQ(Option("assempart0", "defaultcolor"), "1 0 0");
    EXPECT_THAT(Texts("assempart0", Attribute::Heuristics), IsEmpty());
    EXPECT_THAT(Texts("assempart1", Attribute::Heuristics), ElementsAre("no backplane culling"));
}

TEST_F(AssemblyTreeTest, NewerDocumentsShowTheConfigurationInTheName)
{
    // The current configuration has components of its own, which take the place of the model's
    // Own-1. The version then decides whether the component's configuration follows the name: 4099
    // leaves it out, 4100 adds it.
    AddConfiguration(L"Spare").components = {{Component(L"Spare-3@Top")}};
    doc.currentConfigName = L"Spare";

    doc.versionHistory = {.currentVersion = 4099};
    Build({Component(L"Own-1@Top")});
    EXPECT_EQ(Option("assempart0", "display name"), "Spare<3>");

    doc.versionHistory = {.currentVersion = 4100};
    Build({Component(L"Own-1@Top")});
    EXPECT_EQ(Option("assempart0", "display name"), "Spare<3> (Default)");
}

TEST_F(AssemblyTreeTest, DecalsAreHandedOverOnceWithThePathFromTheConfiguration)
{
    const auto labelled = Component(L"A-1@Top");
    labelled->decals = {DecalOn(1)};

    // Both builds get the same component and the same ProcessedItems. The second adds no decal, so
    // the path prefix stays that of config0.
    for (const char* configuration : {"config0/includes", "config1/includes"}) {
        const SegmentScope segment(configuration);
        Build({labelled});
    }

    const auto& decals = document.decalManager->GetDecalSet().decals;
    ASSERT_EQ(decals.size(), 1U);
    EXPECT_EQ(decals[0].faces.at(0).pathPrefix, "config0/includes/assempart0");
}

TEST_F(AssemblyTreeTest, DecalGoesOntoTheComponentsOwnFaceThoughOthersHaveItsId)
{
    const auto plate = Part({Body({SquareFace(7)})});
    const uoTempAssemblySHDDataArray_c components = {Component(L"Plate-1@Top", plate),
                                                     Component(L"Plate-2@Top", plate),
                                                     Component(L"Pin-1@Top", Part({Body({SquareFace(7)})}))};
    // The first two components share a part and differ in display state, and the third has another
    // part. All have a face 7, so the id alone cannot pick the face; the body's path has to.
    components[1]->displayState = 4;
    for (const auto& component : components) {
        component->decals = {DecalOn(7)};
        TessellatePart(document, component->partTessellation.get(), component->displayState, processed,
                       nullptr);
    }

    Build(components);

    std::vector<std::string> faces;
    for (const EKT_Data_Decal& decal : document.decalManager->GetDecalSet().decals)
        faces.push_back(decal.faces.at(0).segmentPath.GetAsUTF8());
    EXPECT_THAT(faces, ElementsAre("shared/body1/sub0/decal_7", "shared/body1ds4/sub0/decal_7",
                                   "shared/body2/sub0/decal_7"));
}

TEST_F(AssemblyTreeTest, DrawingViewHasLayersAndHiddenComponentsButNoNames)
{
    model.document = nullptr;
    EnterDrawingView();
    const auto outlined = Component(L"B-1@Top");
    outlined->layer = 1;
    const auto stray = Component(L"E-1@Top");
    stray->layer = 9;

    // Hidden names are compared with the whole path: B-1 does not hide B-1@Top, while C-1@Top also
    // turns off D-1 below it. Position 9 is beyond the view's table and gives layer-1. Children
    // are numbered across the layers, hence assempart1 below layer0.
    Build({Component(L"C-1@Top/D-1@C"), outlined, stray}, {L"C-1@Top", L"E-1@Top", L"B-1"});

    EXPECT_THAT(ChildNames("."), ElementsAre("layer1", "layer0", "layer-1"));
    EXPECT_EQ(Option("layer0", "layername"), "Outline");
    EXPECT_EQ(Option("layer0", "curstate"), "on");
    EXPECT_TRUE(IsOff("layer1/subassem0/assempart0"));
    EXPECT_FALSE(IsOff("layer0/assempart1"));
    EXPECT_TRUE(IsOff("layer-1/assempart2"));
    EXPECT_THAT(SegmentAt("layer0/assempart1").options, IsEmpty());
}

TEST_F(AssemblyTreeTest, SubassemblyHidesAndColoursItsPartsOnOtherLayers)
{
    uoTempAssemblySHDDataArray_c components = CoverAndPlate(1);
    components.back()->visualProperties = Paint(0xFF0000); // Blue, which gives way to the locked red.
    // The view hides the box and what is in it; the lid, a level further down, only through them.
    const auto lid = Component(L"Box-1@Top/Mid-1@Box/Lid-1@Mid", part);
    lid->layer = 1;
    components.insert(components.end(), {Component(L"Box-1@Top"), Component(L"Box-1@Top/Mid-1@Box"), lid});

    Build(components, {L"Box-1@Top"});

    // The plate is on another layer than its cover, so the cover has a segment below each of the
    // two. Sibling segments inherit nothing from one another, so the one around the plate must
    // carry the cover's state, colour and culling too.
    ExpectDrawnAsInTheCover("layer0/subassem0/assempart0/part");
    EXPECT_EQ(DrawnWith("layer0/subassem1/subassem0/assempart0/part",
                        GeometryKey("shared", GeometryType::Shell), Attribute::Visibility, "faces"),
              "off");
    EXPECT_TRUE(IsOff("layer1/subassem0"));
    EXPECT_TRUE(IsOff("layer1/subassem1"));
}

TEST_F(AssemblyTreeTest, SubassemblyHidesAndColoursItsPartsOnNoLayer)
{
    // The view's third layer entry is one that it skips.
    Build(CoverAndPlate(2));

    // Position 2 is the skipped entry, so the plate's path starts without a layer, while the cover
    // itself stays below layer1.
    ExpectDrawnAsInTheCover("subassem0/assempart0/part");
    EXPECT_TRUE(IsOff("layer1/subassem0"));
}

TEST_F(AssemblyTreeTest, AbsurdNestingIsRefusedBeforeItExhaustsTheStack)
{
    CString path;
    for (int level = 0; level < 100'000; ++level)
        path += L"A-1@A/";

    // The refusal must come as an exception, which a caller can catch, unlike a stack overflow.
    EXPECT_THROW(Build({Component(path)}), CInvalidArgException);
}
