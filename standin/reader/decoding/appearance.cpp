/*
 * Fills material, texture and decal records from JSON, one key per field, each key spelled like
 * the field it fills. The records nest: visual properties take in a material, a material takes in
 * a texture and an appearance, and a decal takes in a texture, a material and its faces. The
 * header declares the overloads for visual properties and decals; the others serve as their
 * building blocks.
 */
#include "standin/reader/decoding/appearance.h"

namespace standin {

void Decode(const JsonNode& node, uoMaterialTextureProperties& texture)
{
    node.Read("scale", texture.scale);
    node.Read("transX", texture.transX);
    node.Read("transY", texture.transY);
    node.Read("angle", texture.angle);
    node.Read("filename", texture.filename);
    node.Read("renderMode", texture.renderMode);
}

void Decode(const JsonNode& node, uoKTAppearanceProperties& appearance)
{
    node.Read("mappingStyle", appearance.mappingStyle);
    node.Read("color1", appearance.color1);
    node.Read("uDir", appearance.uDir);
    node.Read("vDir", appearance.vDir);
    node.Read("center", appearance.center);
    node.Read("faceWidth", appearance.faceWidth);
    node.Read("colorForm", appearance.colorForm);
    node.Read("reflectivity", appearance.reflectivity);
    node.Read("colorMix", appearance.colorMix);
    node.Read("bumpStrength", appearance.bumpStrength);
    node.Read("displacementDistance", appearance.displacementDistance);
    node.Read("flags", appearance.flags);
    node.Read("shaderType", appearance.shaderType);
    node.Read("shaderName", appearance.shaderName);
    node.Read("bumpTextureFilename", appearance.bumpTextureFilename);
}

void Decode(const JsonNode& node, uoMaterialProperties& material)
{
    // The colors and factors are stored as read; nothing is scaled, clamped or combined with the
    // nested texture and appearance.
    node.Read("ambient", material.ambient);
    node.Read("diffuse", material.diffuse);
    node.Read("specular", material.specular);
    node.Read("shininess", material.shininess);
    node.Read("transparency", material.transparency);
    node.Read("emission", material.emission);
    node.Read("texture", material.texture);
    node.Read("appearance", material.appearance);
    node.Read("userName", material.userName);
}

void Decode(const JsonNode& node, moVisualProperties_c& properties)
{
    // The plain color and the material come from separate keys and neither is derived from the
    // other, so a change to one in the JSON does not alter the other.
    node.Read("color", properties.color);
    node.Read("material", properties.material);
}

void Decode(const JsonNode& node, DecalFaceRecord& face)
{
    node.Read("faceId", face.faceId);
    node.Read("values", face.values);
    node.Read("mirrored", face.mirrored);
}

void Decode(const JsonNode& node, DecalRecord& decal)
{
    // The directions, center and face width use the same key names as in uoKTAppearanceProperties,
    // but the mapping itself is mappingType here and mappingStyle there.
    node.Read("mappingType", decal.mappingType);
    node.Read("uDir", decal.uDir);
    node.Read("vDir", decal.vDir);
    node.Read("center", decal.center);
    node.Read("faceWidth", decal.faceWidth);
    node.Read("maskFile", decal.maskFile);
    node.Read("maskInvert", decal.maskInvert);
    node.Read("colorMasks", decal.colorMasks);
    node.Read("texture", decal.texture);
    node.Read("material", decal.material);
    node.Read("faces", decal.faces);
}

} // namespace standin
