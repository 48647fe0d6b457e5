// Puts a material's texture on the open segment. Each image is stored once, in a segment that all share.
#pragma once

#include "platform/reader/appearance.h"
#include "platform/viewer/document.h"

/// The material's user name chooses the image, which is looked for on disk, then among the document's images,
/// then in the CAD product's data folder. Without one the segment is left as it is.
///
/// True when the image was loaded now, or the shared segment defines the texture already.
bool ApplyMaterialTexture(const moVisualProperties_c* properties, const EmbeddedImages* embeddedImages,
                          EDocument& document);

/// The next import may find another image at a path, or none.
void ForgetLoadedTextures();
