/*
 * Builds the instances of a part into a segment and checks which bodies they include, how they are
 * named and which layer they are on. The fixture's part has three body slots with the middle one
 * null, and each test changes the document, the view or the wanted ids before it builds.
 */
#include "model3d/structure/part_instances.h"

#include "addin/core/segments.h"
#include "model3d/geometry/part_tessellation.h"
#include "tests/model3d/structure/structure_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PartInstancesTest : public StructureTest {
protected:
    PartInstancesTest()
    {
        model.bodies = Part({Body(), nullptr, Body()});
        model.bodies->bodies[2]->bodyId = 30;
        model.bodies->bodies[2]->name = L"Rib, left";
    }

    void Build(const char* segment, const std::vector<int>& bodyIds = {})
    {
        const SegmentScope scope(segment);
        BuildPartInstances(document, model, bodyIds);
    }
};

} // namespace

TEST_F(PartInstancesTest, InstancesIncludeTheBodiesThatWereBuilt)
{
    model.bodies->displayState = 3;
    ProcessedItems processed;
    TessellatePart(document, model.bodies.get(), 3, processed, nullptr);

    Build("view");

    // Instances are numbered by slot but shared bodies by count, so the null slot leaves a gap
    // only in the former: instance2 includes body2.
    EXPECT_THAT(ChildNames("view"), ElementsAre("instance0", "instance2"));
    EXPECT_THAT(Includes("view/instance2"), ElementsAre("shared/body2ds3"));
    EXPECT_EQ(GeometryIn("shared/body2ds3").size(), 1U);
    EXPECT_THAT(SegmentAt("view").options, IsEmpty());
    EXPECT_THAT(SegmentAt("view/instance2").options, IsEmpty());
}

TEST_F(PartInstancesTest, ChosenBodyKeepsItsPositionAndItsName)
{
    viewer.options.mbdEnabled = true;

    // Id 30 belongs to slot 2; 99 belongs to no body and is passed over.
    Build("view", {30, 99});

    EXPECT_THAT(ChildNames("view"), ElementsAre("instance2"));
    EXPECT_EQ(Option("view/instance2", "mbd_comp_name"), "Rib, left");
}

TEST_F(PartInstancesTest, CurrentConfigurationsOwnBodiesTakeThePlaceOfTheParts)
{
    AddConfiguration(L"Short").bodies = Part();
    AddConfiguration(L"Plain");

    doc.currentConfigName = L"Short";
    Build("short");
    doc.currentConfigName = L"Plain";
    Build("plain");
    // Plain has no bodies of its own and falls back on the model's, so without those nothing is
    // left to show.
    model.bodies = nullptr;
    Build("none");

    EXPECT_THAT(ChildNames("short"), ElementsAre("instance0"));
    EXPECT_THAT(ChildNames("plain"), ElementsAre("instance0", "instance2"));
    EXPECT_THAT(ChildNames("none"), IsEmpty());
}

TEST_F(PartInstancesTest, DrawingViewPutsThemOnItsFirstLayer)
{
    model.document = nullptr;
    EnterDrawingView();

    Build("view");

    // The first entry of the view's table is layer 1, not layer 0, and it is switched off.
    EXPECT_THAT(ChildNames("view/layer1"), ElementsAre("instance0", "instance2"));
    EXPECT_EQ(Option("view/layer1", "layername"), "Frame");
    EXPECT_EQ(Option("view/layer1", "openstate"), "off");
    EXPECT_EQ(Option("view/layer1", "curstate"), "off");
}
