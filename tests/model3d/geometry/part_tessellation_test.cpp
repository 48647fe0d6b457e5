/*
 * Runs whole parts through the tessellation and inspects the segments, colours, shells, decals and
 * progress that result. Bodies appear under "shared", with the display state as a suffix when one
 * is given, and their faces sit in sub-segments grouped by visual properties. The fixture passes
 * the same record of processed items to successive calls, so a test can repeat a part and see what
 * is built or handed over a second time.
 */
#include "model3d/geometry/part_tessellation.h"

#include "tests/support/scene_test.h"
#include "tests/support/solids.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Red sits in the lowest byte and blue in the third.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;

/// Its texture coordinates are x and y.
std::shared_ptr<moVisualProperties_c> PlanarTexture()
{
    auto properties = Paint(kRed);
    properties->material->texture = uoMaterialTextureProperties{};
    properties->material->appearance = uoKTAppearanceProperties{.mappingStyle = MappingStyle::Planar};
    return properties;
}

class PartTessellationTest : public SceneTest {
protected:
    bool Tessellate(const std::shared_ptr<uoTempPartTessData_c>& part, int displayState = kNoDisplayState)
    {
        // A record is known by its address, so it must outlive the import.
        m_parts.push_back(part);
        return TessellatePart(document, part.get(), displayState, processed, &images);
    }

    // The lookup throws for a face that has no recorded shell, so a missing face fails the test
    // instead of giving an empty list.
    std::vector<float> ParametersOfFace(std::uint32_t faceId)
    {
        const standin::Geometry& shell = viewer.tree.GetGeometry(processed.faceShells.at(faceId));
        return std::get<standin::SurfaceDetails>(shell.details).parameters;
    }

    // Gives the path of each decal's first face. It needs a decal manager, so a test that resets
    // the manager cannot call it.
    std::vector<EString> DecalPaths() const
    {
        std::vector<EString> paths;
        for (const EKT_Data_Decal& decal : document.decalManager->GetDecalSet().decals)
            paths.push_back(decal.faces.at(0).segmentPath);
        return paths;
    }

    // Lives as long as the fixture, and a test that wants a fresh start must assign an empty
    // record.
    ProcessedItems processed;
    EmbeddedImages images;
    ProgressRecorder progress;

private:
    std::vector<std::shared_ptr<uoTempPartTessData_c>> m_parts;
};

} // namespace

TEST_F(PartTessellationTest, FacesAreGroupedByTheirPropertiesOrTheBodys)
{
    const auto red = Paint(kRed);
    // Faces 1 and 3 hold the same red properties and share a sub-segment, while face 2 falls back
    // to the body's green. The null face, like the null body below, is passed over.
    const auto painted = Body({SquareFace(1, red), SquareFace(2), nullptr, SquareFace(3, red)});
    painted->visualProperties = {{kNoDisplayState, Paint(kGreen)}};
    const auto part = Part({painted, nullptr, Body()});
    part->visualProperties = {{kNoDisplayState, Paint(kBlue)}};

    EXPECT_TRUE(Tessellate(part));

    EXPECT_THAT(ChildNames("shared"), ElementsAre("body1", "body4"));
    EXPECT_THAT(ChildNames("shared/body1"), ElementsAre("sub2", "sub3"));
    EXPECT_THAT(ChildNames("shared/body4"), ElementsAre("sub0"));
    EXPECT_EQ(GeometryIn("shared/body1/sub2").size(), 2U);
    EXPECT_EQ(GeometryIn("shared/body1/sub3").size(), 1U);
    const auto color = [this](const char* path) { return Texts(path, Attribute::Color); };
    EXPECT_THAT(color("shared/body1/sub2"),
                ElementsAre(HasSubstr("diffuse=r=1.000000 g=0.000000 b=0.000000")));
    EXPECT_THAT(color("shared/body1/sub3"),
                ElementsAre(HasSubstr("diffuse=r=0.000000 g=1.000000 b=0.000000")));
    EXPECT_THAT(color("shared/body4"), ElementsAre(HasSubstr("diffuse=r=0.000000 g=0.000000 b=1.000000")));
    // The part's blue is set on the body, and its faces inherit it, so the sub-segment has no
    // colour of its own.
    EXPECT_THAT(color("shared/body4/sub0"), IsEmpty());
}

TEST_F(PartTessellationTest, OpaqueFaceOfATransparentPartIsDrawnOpaque)
{
    const auto transmissionOfFaces = [this](double partTransparency) {
        const auto part = Part({Body({SquareFace(1, Paint(kRed)), SquareFace(2)})});
        part->visualProperties = {{kNoDisplayState, Paint(kBlue, partTransparency)}};
        // Both rounds use face ids 1 and 2, so the record is emptied to keep the first round's
        // shells out of the second.
        processed = {};
        Tessellate(part);
        std::vector<std::string> transmissions;
        for (const std::uint32_t faceId : {1U, 2U})
            transmissions.push_back(
                DrawnWith(processed.faceShells.at(faceId), Attribute::Color, "faces/transmission"));
        return transmissions;
    };

    // The opaque face needs an explicit transmission of zero, or it would inherit the part's 0.25.
    // In an opaque part neither face gets one.
    EXPECT_THAT(transmissionOfFaces(0.25),
                ElementsAre("r=0.000000 g=0.000000 b=0.000000", "r=0.250000 g=0.250000 b=0.250000"));
    EXPECT_THAT(transmissionOfFaces(0), ElementsAre("", ""));
}

TEST_F(PartTessellationTest, BodyIsBuiltOnceForEachDisplayStateButAlwaysCountsAsProgress)
{
    const auto part = Part({Body(), Body()});
    // Red applies in display state 7 alone, which is why the first body's face moves to another
    // sub-segment there.
    part->bodies[0]->faces[0]->visualProperties[7] = Paint(kRed);

    for (const int displayState : {0, 0, 7})
        Tessellate(part, displayState);

    EXPECT_THAT(ChildNames("shared"), ElementsAre("body1ds0", "body2ds0", "body1ds7", "body2ds7"));
    EXPECT_THAT(ChildNames("shared/body1ds0"), ElementsAre("sub0"));
    EXPECT_THAT(ChildNames("shared/body1ds7"), ElementsAre("sub3"));
    EXPECT_EQ(GeometryIn("shared").size(), 4U);
    // Each call reports 0 and 0.5, the share of the two bodies done before each one. The second
    // call does so too, though it builds nothing.
    EXPECT_THAT(progress.fractions, ElementsAre(0, 0.5, 0, 0.5, 0, 0.5));
}

// With no body to carry them, the part's decals are not handed over either, and no progress is
// reported.
TEST_F(PartTessellationTest, PartWithoutBodiesLeavesNoTrace)
{
    const auto part = Part({});
    part->decalsByDisplayState[kNoDisplayState] = {DecalOn(1)};

    EXPECT_FALSE(Tessellate(nullptr));
    EXPECT_FALSE(Tessellate(part));

    EXPECT_FALSE(Exists("shared"));
    EXPECT_THAT(DecalPaths(), IsEmpty());
    EXPECT_THAT(progress.fractions, IsEmpty());
}

TEST_F(PartTessellationTest, AnythingTransparentShowsTheWholeBodysBackFaces)
{
    const auto heuristicsAfter = [this](void (*change)(uoTempPartTessData_c&)) {
        const auto part = Part({Body({SquareFace(1, Paint(kRed)), nullptr, SquareFace(2)})});
        change(*part);
        Tessellate(part, 0);
        // Children are listed in the order they were made, so the last one is the body just built.
        return Texts("shared/" + ChildNames("shared").back(), Attribute::Heuristics);
    };
    const auto twoSided = ElementsAre("no backplane culling");
    // Static because the lambdas below become plain function pointers, which cannot capture; a
    // static local can be used without capturing.
    static const auto glass = Paint(kBlue, 0.5);

    // The glass belongs to display state 1 while state 0 is shown, so the body stays one-sided.
    EXPECT_THAT(heuristicsAfter([](auto& part) { part.visualProperties[1] = glass; }), IsEmpty());
    EXPECT_THAT(heuristicsAfter([](auto& part) { part.visualProperties[0] = glass; }), twoSided);
    EXPECT_THAT(heuristicsAfter([](auto& part) { part.bodies[0]->visualProperties[0] = glass; }), twoSided);
    EXPECT_THAT(heuristicsAfter([](auto& part) { part.bodies[0]->faces[2]->visualProperties[0] = glass; }),
                twoSided);
    EXPECT_THAT(heuristicsAfter([](auto& part) { part.bodies[0]->showBackFaces = true; }), twoSided);
}

TEST_F(PartTessellationTest, GeneratedCoordinatesFollowTheVertexOrderOfEachShell)
{
    Tessellate(Part({Body({SquareFace(1, PlanarTexture())})}));
    // Set after the first part on purpose: face 1 is built with the default mode and gets no
    // coordinates, faces 2 and 3 do.
    viewer.options.textureMode = TextureMode::On;
    const auto torn = SquareFace(3, PlanarTexture());
    // No two vertices agree, so the strips stay apart and six pairs are expected instead of four.
    // The values come from x and y, not from these numbers.
    torn->mesh.uvs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Tessellate(Part({Body({SquareFace(2, PlanarTexture()), torn})}));

    EXPECT_THAT(ParametersOfFace(1), IsEmpty());
    EXPECT_THAT(ParametersOfFace(2), Near({0, 0, 1, 0, 0, 1, 1, 1}));
    EXPECT_THAT(ParametersOfFace(3), Near({0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1}));
}

TEST_F(PartTessellationTest, DecalsOfBodiesAndOfThePartReachTheViewerOnce)
{
    images = {{L"logo.png", {1, 2, 3}}};
    const auto part = Part({Body({SquareFace(5), SquareFace(6)})});
    part->bodies[0]->decals = {DecalOn(5)};
    // The decal listed for state 0 must not appear, as the part is shown in state 2. The body's
    // own decals carry no state and do appear.
    part->decalsByDisplayState = {{0, {DecalOn(5)}}, {2, {DecalOn(6)}}};

    Tessellate(part, 2);
    Tessellate(part, 2);

    EXPECT_THAT(DecalPaths(), ElementsAre("shared/body1ds2/sub0/decal_5", "shared/body1ds2/sub0/decal_6"));
    // Two decals use the picture, yet it is stored once, under a narrow string in place of the
    // wide one.
    EXPECT_THAT(document.decalManager->images, ElementsAre(Pair("logo.png", ElementsAre(1, 2, 3))));
}

TEST_F(PartTessellationTest, PartShownInTwoDisplayStatesHandsOverTheDecalsOfEach)
{
    images = {{L"logo.png", {1, 2, 3}}};
    const auto part = Part({Body({SquareFace(5), SquareFace(6)})});
    part->decalsByDisplayState = {{0, {DecalOn(5)}}, {1, {DecalOn(6)}}};

    // Each state comes round twice. What has been handed over must be remembered per state: per
    // part, the decal of state 1 would be lost, and with no memory each would appear twice.
    for (const int displayState : {0, 1, 0, 1})
        Tessellate(part, displayState);

    EXPECT_THAT(DecalPaths(), ElementsAre("shared/body1ds0/sub0/decal_5", "shared/body1ds1/sub0/decal_6"));
    EXPECT_THAT(document.decalManager->images, ElementsAre(Pair("logo.png", ElementsAre(1, 2, 3))));
}

TEST_F(PartTessellationTest, ViewerWithoutDecalsStillGetsTheBodies)
{
    document.decalManager.reset();
    const auto part = Part();
    // The chained assignment gives the body and the part the same list, so both sources of decals
    // meet the absent manager.
    part->bodies[0]->decals = part->decalsByDisplayState[kNoDisplayState] = {DecalOn(1)};

    EXPECT_TRUE(Tessellate(part));

    EXPECT_EQ(SegmentAt("shared/body1/sub0").geometry.size(), 1U);
}
