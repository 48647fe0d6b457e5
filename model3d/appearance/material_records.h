// Copies the reader's materials and textures into the viewer's records of them.
#pragma once

#include "platform/reader/appearance.h"
#include "platform/viewer/materials.h"

/// A material value as a fraction. One outside 0 to 1 is taken for a percentage.
double ScaleMaterialValue(double value);

/// False, with the record untouched, when there is no material or it lacks an appearance that is required.
bool FillMaterialRecord(const uoMaterialProperties* material, EKT_Data_Material& record,
                        std::uint32_t secondColor, bool requireAppearance);

/// False when there is no texture.
bool FillTextureRecord(const uoMaterialTextureProperties* texture, EKT_Data_Texture& record);
