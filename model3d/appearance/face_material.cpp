/*
 * Applies a material in up to four steps: a record for the material manager, a colour text for the
 * open segment, an optional locked default and an optional texture. The record is filled first
 * because the colour text takes the appearance's colour from it. Material values pass through
 * ScaleMaterialValue, so fractions and percentages give the same result.
 */
#include "model3d/appearance/face_material.h"

#include "addin/core/graphics.h"
#include "addin/core/option_text.h"
#include "model3d/appearance/material_records.h"
#include "model3d/appearance/textures.h"
#include "model3d/appearance/viewer_values.h"
#include "model3d/geometry/transparency.h"
#include "platform/foundation/format.h"
#include "platform/viewer/options.h"

namespace {

constexpr double kLeastGloss = 1;
constexpr double kMostGloss = 30;

// Brings the 0 to 255 channels down to fractions and dims them by the diffuse value: a channel of
// 255 with a diffuse of 50 gives 0.5.
std::array<double, 3> DiffuseColor(EColor color, const uoMaterialProperties& material)
{
    const double diffuse = ScaleMaterialValue(material.diffuse);
    const auto channel = [diffuse](int value) { return value * diffuse * (1.0 / 255); };
    return {channel(color.GetRed()), channel(color.GetGreen()), channel(color.GetBlue())};
}

// Only an opaque face takes the colour of its appearance. One inside something transparent sets its
// transmission to none, where it would otherwise take the outer one.
EString FaceColorText(const uoMaterialProperties& material, EColor color,
                      const EKT_Data_KTAppearance* appearance, bool insideTransparent)
{
    const double specular = ScaleMaterialValue(material.specular);
    // Stretches shininess from 0 to 1 over a gloss of 1 to 30: 0.5 gives 0.5 * 29 + 1 = 15.5.
    const double gloss = ScaleMaterialValue(material.shininess) * (kMostGloss - kLeastGloss) + kLeastGloss;
    const double transmission = ScaleMaterialValue(material.transparency);

    if (transmission > 0) {
        const auto [red, green, blue] = DiffuseColor(color, material);
        return LoadEString(
            "faces=(specular=r=%f g=%f b=%f,gloss=%f,transmission=r=%f g=%f b=%f,diffuse=r=%f g=%f b=%f)",
            specular, specular, specular, gloss, transmission, transmission, transmission, red, green, blue);
    }
    const auto [red, green, blue] =
        DiffuseColor(appearance ? appearance->GetMaterialColor1() : color, material);
    // The transmission is written out as zero here, while the text further down leaves it out and
    // so lets an outer one through.
    if (insideTransparent)
        return LoadEString(
            "faces=(specular=r=%f g=%f b=%f,gloss=%f,transmission=r=%f g=%f b=%f,diffuse=r=%f g=%f b=%f)",
            specular, specular, specular, gloss, 0.0, 0.0, 0.0, red, green, blue);
    return LoadEString("faces=(specular=r=%f g=%f b=%f,gloss=%f,diffuse=r=%f g=%f b=%f)", specular, specular,
                       specular, gloss, red, green, blue);
}

// The default takes the colour of the properties even where the appearance has its own, so it can
// differ from what FaceColorText writes for the same material.
void LockAsDefault(const uoMaterialProperties& material, EColor color)
{
    const auto [red, green, blue] = DiffuseColor(color, material);
    const EString options = LoadEString("defaultcolor=%g %g %g,defaulttransmission=%g", red, green, blue,
                                        ScaleMaterialValue(material.transparency));
    Graphics().SetRenderingOptions("attribute lock=color");
    SetOptionText(options);
}

} // namespace

bool ApplyFaceMaterial(EDocument& document, SceneKey segment, const moVisualProperties_c* properties,
                       bool asDefault, const EmbeddedImages* embeddedImages,
                       const moVisualProperties_c* outerProperties)
{
    if (!properties || !properties->material)
        return false;
    const uoMaterialProperties& material = *properties->material;
    const EColor color = ToViewerColor(properties->color);

    EKT_Data_Material record;
    // A material without an appearance leaves the record untouched and never reaches the material
    // manager; the segment then has just the colour set below. The properties' colour goes in as
    // the second colour, beside the appearance's own first one.
    if (FillMaterialRecord(&material, record, properties->color, /*requireAppearance=*/true))
        document.KTMaterialMgr().SetMaterial(segment, record);

    const bool insideTransparent = IsTransparent(outerProperties);
    Graphics().SetColor(
        FaceColorText(material, color, record.GetKTAppearancesData(), insideTransparent).GetAsUTF8());
    if (asDefault)
        LockAsDefault(material, color);
    // The texture depends on the viewer's option at the time of the call, and the result is true
    // whether or not one is applied.
    if (VantixOptions::GetOptions().textureMode == TextureMode::On)
        ApplyMaterialTexture(properties, embeddedImages, document);
    return true;
}

void DisableBackplaneCulling() { Graphics().SetHeuristics("no backplane culling"); }
