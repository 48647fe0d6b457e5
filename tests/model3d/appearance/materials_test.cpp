/*
 * Turns visual properties into the colour texts of segments and into material records. Apply goes
 * through ApplyFaceMaterial on a new segment and reads the text back, while RecordOf calls
 * FillMaterialRecord alone. The tests with Apply also look at what is left in the document's
 * material table and in the segment's options.
 */
#include "model3d/appearance/face_material.h"

#include "addin/core/segments.h"
#include "model3d/appearance/material_records.h"
#include "tests/model3d/appearance/plain_values.h"
#include "tests/support/scene_test.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The lowest byte is red, so 0xFF0000 is blue.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;

class MaterialsTest : public SceneTest {
protected:
    /// Gives the colour text of a new segment that has the properties.
    std::string Apply(const moVisualProperties_c& properties, bool asDefault = false)
    {
        // Segments are numbered from 1 in the order of the calls, so a test finds the result of
        // its second Apply in face2.
        const SegmentScope segment("face" + std::to_string(++m_faceCount));
        EXPECT_TRUE(ApplyFaceMaterial(document, segment.Key(), &properties, asDefault, nullptr));
        return Texts("face" + std::to_string(m_faceCount), Attribute::Color).at(0);
    }

    static EKT_Data_Material RecordOf(const uoMaterialProperties& material)
    {
        EKT_Data_Material record;
        // The colour 0x010203 stands for the properties' own colour and reappears as color2 of an
        // appearance.
        EXPECT_TRUE(FillMaterialRecord(&material, record, 0x010203, false));
        return record;
    }

private:
    int m_faceCount = 0;
};

} // namespace

TEST_F(MaterialsTest, ColourTextHasTransmissionOnlyWhenTransparent)
{
    // Diffuse scales the colour, so red at 0.8 gives r=0.8, while specular is the same grey in
    // each channel. Gloss runs from 1 to 30: 1 + 29 * 0.2 = 6.8.
    moVisualProperties_c properties{kRed, {{.diffuse = 0.8, .specular = 0.5, .shininess = 0.2}}};
    EXPECT_EQ(Apply(properties), "faces=(specular=r=0.500000 g=0.500000 b=0.500000,gloss=6.800000,"
                                 "diffuse=r=0.800000 g=0.000000 b=0.000000)");

    properties.material->transparency = 0.25;
    const std::string transparent = Apply(properties);
    EXPECT_EQ(transparent,
              "faces=(specular=r=0.500000 g=0.500000 b=0.500000,gloss=6.800000,"
              "transmission=r=0.250000 g=0.250000 b=0.250000,diffuse=r=0.800000 g=0.000000 b=0.000000)");

    // The same material in percentages must give the very same text.
    EXPECT_EQ(Apply({kRed, {{.diffuse = 80, .specular = 50, .shininess = 20, .transparency = 25}}}),
              transparent);
    // 1.5 lies above one and is read as 1.5 percent, hence 0.015, whereas a shininess of exactly 1
    // is the full value and gives gloss 30. The transparency becomes -0.25, and as that is not
    // above zero no transmission stands between gloss and diffuse.
    EXPECT_THAT(Apply({kRed, {{.diffuse = 1.5, .shininess = 1, .transparency = -25}}}),
                HasSubstr("gloss=30.000000,diffuse=r=0.015000"));
    // These materials have neither appearance nor texture, so none was entered in the table, and
    // without asDefault no colour lock was set.
    EXPECT_THAT(document.materials.bySegment, IsEmpty());
    EXPECT_THAT(Texts("face1", Attribute::RenderingOptions), IsEmpty());
}

TEST_F(MaterialsTest, PropertiesWithoutAMaterialLeaveTheSegmentAlone)
{
    // The properties have a colour but no material. That is refused like a null pointer, before
    // anything is written to the segment.
    const moVisualProperties_c bare{kRed};

    EXPECT_FALSE(ApplyFaceMaterial(document, document.model.key, &bare, true, nullptr));
    EXPECT_FALSE(ApplyFaceMaterial(document, document.model.key, nullptr, true, nullptr));
    EXPECT_THAT(SegmentAt(".").attributes, IsEmpty());
}

TEST_F(MaterialsTest, AppearanceIsRegisteredAndColoursOnlyOpaqueFaces)
{
    // While the face is opaque, the appearance's blue takes the place of the properties' red. At a
    // transparency of 0.5 the red is used again.
    moVisualProperties_c properties{kRed, {{.diffuse = 1, .appearance = {{.color1 = kBlue}}}}};
    EXPECT_THAT(Apply(properties), EndsWith("diffuse=r=0.000000 g=0.000000 b=1.000000)"));
    properties.material->transparency = 0.5;
    EXPECT_THAT(Apply(properties), EndsWith("diffuse=r=1.000000 g=0.000000 b=0.000000)"));

    // The table is keyed by segment, and face2 is the transparent one. The properties' own colour
    // is kept as color2 beside the appearance's color1.
    const EKT_Data_Material& registered = document.materials.bySegment.at(SegmentAt("face2").key);
    EXPECT_EQ(registered.transparency, 0.5F);
    EXPECT_EQ(Packed(registered.appearance->color2), kRed);
}

TEST_F(MaterialsTest, DefaultMaterialLocksAndRecordsThePropertiesOwnColour)
{
    // The recorded default is the properties' blue at 50 percent, 0 0 0.5, although the
    // appearance's colour is red. The transmission is recorded even when it is 0.
    Apply({kBlue, {{.diffuse = 50, .appearance = {{.color1 = kRed}}}}}, true);

    EXPECT_THAT(Texts("face1", Attribute::RenderingOptions), ElementsAre("attribute lock=color"));
    EXPECT_EQ(Option("face1", "defaultcolor"), "0 0 0.5");
    EXPECT_EQ(Option("face1", "defaulttransmission"), "0");
}

TEST_F(MaterialsTest, EveryValueReachesItsOwnFieldOfTheRecord)
{
    // The numbers differ from field to field, so two values that change places show up in the
    // comparisons below.
    const uoMaterialTextureProperties texture{{2, 3}, 4, 5, 6, L"oak.png", TextureRenderModes_e::Modulate};
    const uoKTAppearanceProperties appearance{MappingStyle::Cylindrical,
                                              kBlue,
                                              {1, 2, 3},
                                              {4, 5, 6},
                                              {7, 8, 9},
                                              10,
                                              11,
                                              12,
                                              13,
                                              14,
                                              15,
                                              1U << 14,
                                              16,
                                              L"satin"};
    // The first five values are percentages and 0.6 is already a fraction. Both end up as
    // fractions in the record.
    EKT_Data_Material record = RecordOf({10, 20, 30, 40, 50, 0.6, texture, appearance});

    EXPECT_THAT((std::vector{record.ambient, record.diffuse, record.specular, record.shininess,
                             record.transparency, record.emission}),
                Near({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
    const EKT_Data_Texture& t = record.texture.value();
    EXPECT_EQ(std::tuple(t.uScale, t.vScale, t.transX, t.transY, t.angle, t.filename, t.renderMode),
              std::tuple(2, 3, 4, 5, 6, "oak.png", 1));
    const EKT_Data_KTAppearance& a = record.appearance.value();
    EXPECT_EQ(std::tuple(a.materialName, static_cast<int>(a.mappingMode), Packed(a.color1), Packed(a.color2)),
              std::tuple("satin", 5 * 16 + 9, 0xFF0000, 0x010203));
    EXPECT_THAT((std::vector{Xyz(a.uDir), Xyz(a.vDir), Xyz(a.center)}),
                ElementsAre(Near({1, 2, 3}), Near({4, 5, 6}), Near({7, 8, 9})));
    // The flag word 1 << 14 arrives as customBumpIsStencilMap, not as a number.
    EXPECT_EQ(std::tuple(a.faceWidth, a.colorForm, a.reflectivity, a.colorMix, a.bumpStrength,
                         a.displacementDistance, a.customBumpIsStencilMap, static_cast<int>(a.shaderType)),
              std::tuple(10, 11, 12, 13, 14, 15, true, 16));

    // With true as the last argument, a material without appearance and texture is refused and the
    // record keeps its old ones. With false it is accepted and both are cleared, so a reused
    // record carries nothing over.
    const uoMaterialProperties plain;
    EXPECT_FALSE(FillMaterialRecord(&plain, record, 0, true));
    EXPECT_TRUE(record.appearance && record.texture);
    EXPECT_TRUE(FillMaterialRecord(&plain, record, 0, false));
    EXPECT_FALSE(record.appearance || record.texture);
}

TEST_F(MaterialsTest, MeshShadersAreNeverQuiteOpaque)
{
    // Types 18 and 19 get a transparency of at least 0.01: 0.005 is raised, 0.5 is left as it is.
    // With type 0 the shader name decides, and its case must match. With type 17 the same name has
    // no effect.
    const struct {
        std::uint32_t type;
        const wchar_t* name;
        double transparency;
        float expected;
    } cases[] = {
        {18, L"", 0, 0.01F},
        {19, L"", 0.005, 0.01F},
        {19, L"", 0.5, 0.5F},
        {0, L"circularmeshplastic", 0, 0.01F},
        {0, L"diamondmeshplastic", 0, 0.01F},
        {0, L"CircularMeshPlastic", 0, 0},
        {17, L"circularmeshplastic", 0, 0},
    };
    for (const auto& [type, name, transparency, expected] : cases) {
        const uoKTAppearanceProperties shader{.shaderType = type, .shaderName = name};
        EXPECT_EQ(RecordOf({.transparency = transparency, .appearance = shader}).transparency, expected)
            << type << EString(name).GetAsUTF8();
    }
}

TEST_F(MaterialsTest, BumpFileIsLowerCasedAndRelativeToTheShaderFolder)
{
    const auto handedOn = [](const wchar_t* file) {
        return RecordOf({.appearance = {{.bumpTextureFilename = file}}}).appearance->bumpTextureFilename;
    };
    EXPECT_EQ(handedOn(L"C:\\Cad\\DATA\\Images\\Shaders\\Metal\\Cast.JPG"), "metal\\cast.jpg");
    EXPECT_EQ(handedOn(L"C:\\Mine\\Cast.JPG"), "c:\\mine\\cast.jpg");
}

TEST_F(MaterialsTest, ValuesBelowNoughtOrAboveOneArePercentages)
{
    // 0 and 1 still count as fractions, so 1 means full and not one percent. Outside that range
    // the value is divided by 100 and keeps its sign: -0.5 gives -0.005.
    const std::pair<double, float> cases[] = {{0, 0},     {0.5, 0.5},    {1, 1},         {1.5, 0.015F},
                                              {80, 0.8F}, {-25, -0.25F}, {-0.5, -0.005F}};
    for (const auto& [value, expected] : cases)
        EXPECT_FLOAT_EQ(RecordOf({.diffuse = value}).diffuse, expected) << value;
}
