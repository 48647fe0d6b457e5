/*
 * Copies material values, appearance and texture from the reader's structures into the viewer's
 * records, converting units, colours and points on the way. FillMaterialRecord does the whole of a
 * material and calls FillTextureRecord for its texture; decals also call the latter directly for a
 * texture of their own. A part that the source lacks is removed from the record, so a reused
 * record keeps nothing of an earlier material.
 */
#include "model3d/appearance/material_records.h"

#include "model3d/appearance/viewer_values.h"

#include <algorithm>

namespace {

constexpr double kLeastMeshTransparency = 0.01;
constexpr std::uint32_t kBumpIsStencilMap = 1U << 14;

// The shaders that cut holes into a surface. Older documents tell them by name alone.
bool IsMeshShader(const uoKTAppearanceProperties& appearance)
{
    constexpr std::uint32_t kUntypedShader = 0;
    constexpr std::uint32_t kMeshShaders[] = {18, 19};

    // A shader type other than 0 settles the question, and the name is not looked at.
    if (appearance.shaderType != kUntypedShader)
        return std::ranges::count(kMeshShaders, appearance.shaderType) != 0;
    const CString& name = appearance.getKTShaderName();
    return name == L"circularmeshplastic" || name == L"diamondmeshplastic";
}

// The viewer has its own copy of the CAD product's shader images, and finds them by their relative paths.
EString BumpFileForViewer(EString path)
{
    // The search ignores case by lowering the path first. From c:\x\data\images\shaders\bump\a.png
    // it keeps bump\a.png; a path without that folder keeps its folders.
    const EString shaderFolder = "data\\images\\shaders\\";
    const int folder = path.MakeLower().Find(shaderFolder);
    return folder < 0 ? path : path.Mid(folder + shaderFolder.GetLength());
}

EKT_Data_KTAppearance::EKT_MappingMode MappingModeOf(MappingStyle style)
{
    // The style goes above the low four bits, which are fixed: style 2 gives 2 * 16 + 9 = 41.
    constexpr int kLowNibble = 9;
    return EKT_Data_KTAppearance::EKT_MappingMode{static_cast<int>(style) << 4 | kLowNibble};
}

void FillAppearanceRecord(const uoKTAppearanceProperties& appearance, EKT_Data_KTAppearance& record,
                          std::uint32_t secondColor)
{
    record.SetMaterialName(appearance.getKTShaderName());
    record.SetTextureMappingMode(MappingModeOf(appearance.mappingStyle));
    record.SetMaterialColor1(ToViewerColor(appearance.color1));
    // This colour comes from the caller and not from the appearance: faces and walls pass the
    // colour of their visual properties, decals pass 0.
    record.SetMaterialColor2(ToViewerColor(secondColor));
    record.SetUDir(ToViewerPoint(appearance.uDir));
    record.SetVDir(ToViewerPoint(appearance.vDir));
    record.SetCenter(ToViewerPoint(appearance.center));
    record.SetFaceWidth(appearance.faceWidth);
    record.SetColorForm(appearance.colorForm);
    record.SetReflectivity(appearance.reflectivity);
    record.SetColorMix(appearance.colorMix);
    record.setSurfaceFinishShaderType(
        EKT_Data_KTAppearance::EKT_SurfaceFinishShaderTypes_e{appearance.shaderType});
    record.setBumpTextureFilename(BumpFileForViewer(appearance.getBumpTextureFilename()));
    record.setBumpStrength(appearance.bumpStrength);
    record.setDisplacementDistance(appearance.displacementDistance);
    record.setCustomBumpIsStencilMap((appearance.flags & kBumpIsStencilMap) != 0);
}

} // namespace

// 35 and 0.35 both give 0.35. Exactly 1 counts as the full value, not as one percent. Nothing is
// clamped, so 250 gives 2.5 and -5 gives -0.05.
double ScaleMaterialValue(double value) { return value < 0 || value > 1 ? value * 0.01 : value; }

bool FillMaterialRecord(const uoMaterialProperties* material, EKT_Data_Material& record,
                        std::uint32_t secondColor, bool requireAppearance)
{
    // This test comes before the first write, which is what lets callers rely on an untouched
    // record after false.
    if (!material || (requireAppearance && !material->appearance))
        return false;

    const auto fraction = [](double value) { return static_cast<float>(ScaleMaterialValue(value)); };
    record.SetTransparency(fraction(material->transparency));
    record.SetEmission(fraction(material->emission));
    record.SetAmbient(fraction(material->ambient));
    record.SetDiffuse(fraction(material->diffuse));
    record.SetSpecular(fraction(material->specular));
    record.SetShininess(fraction(material->shininess));

    if (material->appearance) {
        FillAppearanceRecord(*material->appearance, record.CreateKTAppearancesData(), secondColor);
        // A mesh shader on an opaque material is raised to a transparency of 0.01. This has to
        // come after the plain value is set above, which would otherwise overwrite it.
        if (IsMeshShader(*material->appearance) && material->transparency < kLeastMeshTransparency)
            record.SetTransparency(static_cast<float>(kLeastMeshTransparency));
    } else {
        record.RemoveKTAppearancesData();
    }

    if (material->texture)
        FillTextureRecord(&*material->texture, record.CreateTextureData());
    else
        record.RemoveTextureData();
    return true;
}

bool FillTextureRecord(const uoMaterialTextureProperties* texture, EKT_Data_Texture& record)
{
    if (!texture)
        return false;
    // Index 0 is the U scale and index 1 the V scale. Decals with a mirrored face negate the U
    // scale after this call.
    record.SetTextureUScale(static_cast<float>(texture->getTextureScale(0)));
    record.SetTextureVScale(static_cast<float>(texture->getTextureScale(1)));
    record.SetTextureTransX(static_cast<float>(texture->getTextureTransX()));
    record.SetTextureTransY(static_cast<float>(texture->getTextureTransY()));
    record.SetTextureFilename(texture->getTextureFilename());
    record.SetTextureAngle(static_cast<float>(texture->getTextureAngle()));
    record.SetTextureRenderMode(static_cast<int>(texture->getTextureRenderMode()));
    return true;
}
