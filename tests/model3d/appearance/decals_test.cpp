/*
 * Builds decals from records and checks both the resulting decal set and the segments that hold
 * the faces. AddFace puts a shell into a segment and notes its key under the face id, which is how
 * BuildDecals later finds it, so faces must be added before Build. The set and the noted faces
 * last for a whole test, so repeated builds add up.
 */
#include "model3d/appearance/decals.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "tests/model3d/appearance/plain_values.h"
#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::SizeIs;

using MaskType = EKT_Data_Decal::EKT_Data_Decal_MaskType;

namespace {

class DecalsTest : public SceneTest {
protected:
    void AddFace(const char* segmentPath, std::uint32_t faceId)
    {
        const SegmentScope segment(segmentPath);
        // Nine zero floats are three points, joined into one triangle. The shape is irrelevant, as
        // the tests only follow where the shell goes.
        m_processed.faceShells[faceId] =
            Graphics().InsertShell(std::vector<float>(9), std::array{3, 0, 1, 2});
    }

    const EKT_Data_Decal& Build(const DecalRecord& decal, const EString& prefix = {})
    {
        // The null entry in front must be skipped without leaving a decal behind: two builds give
        // two decals, not four.
        BuildDecals(decalSet, {nullptr, std::make_shared<DecalRecord>(decal)}, m_processed, prefix);
        return decalSet.decals.back();
    }

    EKT_Data_DecalSet decalSet;

private:
    ProcessedItems m_processed;
};

} // namespace

TEST_F(DecalsTest, FaceMovesIntoASegmentOfItsOwnOnce)
{
    // The id 0xFFFFFFFF comes out as -1, both as a number and in the name of the new segment.
    AddFace("Shared/body1/sub1", 0xFFFFFFFF);
    AddFace("Shared/body1/sub1", 7);
    const DecalRecord label{.faces = {{0xFFFFFFFF, {1, 2, 3}}}};
    Build(label);
    // The second build finds the face already moved. Its path must still end in a single decal_-1
    // instead of nesting another one below it.
    const auto& face = Build(label, "/top/assempart0").faces.at(0);

    EXPECT_THAT(decalSet.decals, SizeIs(2));
    EXPECT_EQ(std::tuple(face.faceId, face.segmentPath, face.pathPrefix),
              std::tuple(-1, "Shared/body1/sub1/decal_-1", "/top/assempart0"));
    EXPECT_THAT(face.values, ElementsAre(1, 2, 3));
    // Face 7 shares the segment but not the decal, so it stays where it was.
    EXPECT_THAT(SegmentAt("shared/body1/sub1").geometry, SizeIs(1));
    EXPECT_THAT(SegmentAt("shared/body1/sub1/decal_-1").geometry, SizeIs(1));
}

TEST_F(DecalsTest, FacesOutsideTheSharedBodiesAreStillListed)
{
    AddFace("elsewhere", 1);
    // Face 1 has a shell outside the shared bodies and gets a full path. Face 2 was never added
    // and keeps its entry with an empty path.
    const auto& faces = Build({.faces = {{1}, {2}}}).faces;

    EXPECT_EQ(faces.at(0).segmentPath, SegGetPath(0) + "/elsewhere/decal_1");
    EXPECT_EQ(faces.at(1).segmentPath, "");
}

TEST_F(DecalsTest, MappingMaskAndLookAreHandedOver)
{
    const EKT_Data_Decal& decal = Build({3,
                                         {1, 2, 3},
                                         {4, 5, 6},
                                         {7, 8, 9},
                                         10,
                                         L"mask.png",
                                         true,
                                         {0x112233},
                                         {.filename = L"logo.png"},
                                         {.diffuse = 75}});

    // Both a mask file and a mask colour are given here, and the file decides the type. The
    // diffuse value 75 is a percentage and becomes 0.75.
    EXPECT_EQ(std::tuple(static_cast<int>(decal.mappingType), decal.faceWidth, decal.maskFilename,
                         decal.maskType, decal.maskInvert, Packed(decal.colorMasks.at(0)),
                         decal.texture.filename, decal.material.diffuse),
              std::tuple(3, 10, "mask.png", MaskType::Image, true, 0x112233, "logo.png", 0.75));
    EXPECT_THAT((std::vector{Xyz(decal.uDir), Xyz(decal.vDir), Xyz(decal.center)}),
                ElementsAre(Near({1, 2, 3}), Near({4, 5, 6}), Near({7, 8, 9})));
    // One mask colour is enough for the type, even when its value is 0.
    EXPECT_EQ(Build({.colorMasks = {0}}).maskType, MaskType::Colors);
    EXPECT_EQ(Build({}).maskType, MaskType::None);
}

TEST_F(DecalsTest, AnyNumberOfMirroredFacesMirrorsTheTextureOnce)
{
    const DecalFaceRecord plain;
    const DecalFaceRecord mirrored{.mirrored = true};

    // The sign is set once for the decal: two mirrored faces turn 2 into -2 and not back into 2.
    EXPECT_EQ(Build({.texture = {.scale = {2, 3}}, .faces = {plain, mirrored, mirrored}}).texture.uScale, -2);
    EXPECT_EQ(Build({.texture = {.scale = {2, 3}}, .faces = {plain}}).texture.uScale, 2);
}
