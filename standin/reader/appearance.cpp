/*
 * Gives read access to the stored texture, shader and name properties of materials, without
 * changing or converting them.
 */
#include "platform/reader/appearance.h"

// The axis has to be one that the scale holds, since at checks it.
double uoMaterialTextureProperties::getTextureScale(int axis) const { return scale.at(axis); }
double uoMaterialTextureProperties::getTextureTransX() const { return transX; }
double uoMaterialTextureProperties::getTextureTransY() const { return transY; }
double uoMaterialTextureProperties::getTextureAngle() const { return angle; }
const CString& uoMaterialTextureProperties::getTextureFilename() const { return filename; }
TextureRenderModes_e uoMaterialTextureProperties::getTextureRenderMode() const { return renderMode; }

const CString& uoKTAppearanceProperties::getKTShaderName() const { return shaderName; }
// Returned by value, unlike the other names here.
CString uoKTAppearanceProperties::getBumpTextureFilename() const { return bumpTextureFilename; }

const CString& uoMaterialProperties::getUserName() const { return userName; }
