// The preview image that is stored in a document.
#pragma once

#include "platform/utilities/bitmap.h"

/// From the PNG image or else from the bitmap. A failure is not reported, and leaves the preview as it was.
bool LoadPreview(const EString& path, EBitmap& preview);
