// Sizes an OLE item's bitmap after the item's size on screen. Of an item that is very large there, only what
// the window shows is rendered.
#pragma once

#include "markup/ole/rendering.h"
#include "platform/viewer/events.h"

class HoopsModel;

/// (u, v) of the bottom left, bottom right, top left and top right corner of the item.
using TextureCoordinates = std::array<float, 8>;

struct OlePlacement {
    ImageMapping mapping;
    TextureCoordinates textureCoordinates;
};

/// Nothing while the document allows no images, for a box outside the window, and for a size that makes no
/// sense.
std::optional<OlePlacement> PlaceOleItem(HoopsModel& model, const mgBBox_c& box, const RenderScale& scale);
