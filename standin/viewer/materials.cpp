#include "platform/viewer/materials.h"

void EKT_Data_Texture::SetTextureUScale(float value) { uScale = value; }
void EKT_Data_Texture::SetTextureVScale(float value) { vScale = value; }
void EKT_Data_Texture::SetTextureTransX(float value) { transX = value; }
void EKT_Data_Texture::SetTextureTransY(float value) { transY = value; }
void EKT_Data_Texture::SetTextureFilename(const EString& value) { filename = value; }
void EKT_Data_Texture::SetTextureAngle(float value) { angle = value; }
void EKT_Data_Texture::SetTextureRenderMode(int value) { renderMode = value; }
float EKT_Data_Texture::GetTextureUScale() const { return uScale; }

void EKT_Data_KTAppearance::SetMaterialName(const EString& value) { materialName = value; }
void EKT_Data_KTAppearance::SetTextureMappingMode(EKT_MappingMode value) { mappingMode = value; }
void EKT_Data_KTAppearance::SetMaterialColor1(EColor value) { color1 = value; }
void EKT_Data_KTAppearance::SetMaterialColor2(EColor value) { color2 = value; }
void EKT_Data_KTAppearance::SetUDir(EGeoPoint value) { uDir = value; }
void EKT_Data_KTAppearance::SetVDir(EGeoPoint value) { vDir = value; }
void EKT_Data_KTAppearance::SetCenter(EGeoPoint value) { center = value; }
void EKT_Data_KTAppearance::SetFaceWidth(float value) { faceWidth = value; }
void EKT_Data_KTAppearance::SetColorForm(int value) { colorForm = value; }
void EKT_Data_KTAppearance::SetReflectivity(float value) { reflectivity = value; }
void EKT_Data_KTAppearance::SetColorMix(float value) { colorMix = value; }
void EKT_Data_KTAppearance::setSurfaceFinishShaderType(EKT_SurfaceFinishShaderTypes_e value)
{
    shaderType = value;
}
void EKT_Data_KTAppearance::setBumpTextureFilename(const EString& value) { bumpTextureFilename = value; }
void EKT_Data_KTAppearance::setBumpStrength(float value) { bumpStrength = value; }
void EKT_Data_KTAppearance::setDisplacementDistance(float value) { displacementDistance = value; }
void EKT_Data_KTAppearance::setCustomBumpIsStencilMap(bool value) { customBumpIsStencilMap = value; }
const EString& EKT_Data_KTAppearance::GetMaterialName() const { return materialName; }
EColor EKT_Data_KTAppearance::GetMaterialColor1() const { return color1; }

void EKT_Data_Material::SetTransparency(float value) { transparency = value; }
void EKT_Data_Material::SetEmission(float value) { emission = value; }
void EKT_Data_Material::SetAmbient(float value) { ambient = value; }
void EKT_Data_Material::SetDiffuse(float value) { diffuse = value; }
void EKT_Data_Material::SetSpecular(float value) { specular = value; }
void EKT_Data_Material::SetShininess(float value) { shininess = value; }
EKT_Data_KTAppearance& EKT_Data_Material::CreateKTAppearancesData() { return appearance.emplace(); }
void EKT_Data_Material::RemoveKTAppearancesData() { appearance.reset(); }
const EKT_Data_KTAppearance* EKT_Data_Material::GetKTAppearancesData() const
{
    return appearance ? &*appearance : nullptr;
}
EKT_Data_Texture& EKT_Data_Material::CreateTextureData() { return texture.emplace(); }
void EKT_Data_Material::RemoveTextureData() { texture.reset(); }

void EKT_Data_Decal::SetTextureMappingMode(EKT_Data_Decal_MappingType value) { mappingType = value; }
void EKT_Data_Decal::SetUDir(EGeoPoint value) { uDir = value; }
void EKT_Data_Decal::SetVDir(EGeoPoint value) { vDir = value; }
void EKT_Data_Decal::SetCenter(EGeoPoint value) { center = value; }
void EKT_Data_Decal::SetFaceWidth(float value) { faceWidth = value; }
void EKT_Data_Decal::SetMaskFilename(const EString& value) { maskFilename = value; }
void EKT_Data_Decal::SetMaskType(EKT_Data_Decal_MaskType value) { maskType = value; }
void EKT_Data_Decal::SetMaskInvert(bool value) { maskInvert = value; }
void EKT_Data_Decal::AddColorMask(EColor color) { colorMasks.push_back(color); }
void EKT_Data_Decal::AddDecalFace(const EKT_Data_DecalFace& face) { faces.push_back(face); }
EKT_Data_Texture& EKT_Data_Decal::TextureProperties() { return texture; }
EKT_Data_Material& EKT_Data_Decal::MaterialProperties() { return material; }

EKT_Data_Decal& EKT_Data_DecalSet::AddDecal() { return decals.emplace_back(); }
