// Has Windows draw an OLE item into pixels.
#pragma once

#include "platform/reader/ole_item.h"

#include <optional>

/// How an item lies on its bitmap, in pixels.
struct ImageMapping {
    bool operator==(const ImageMapping&) const = default;

    int fullWidth = 0; ///< Of the whole item.
    int fullHeight = 0;
    int width = 0; ///< Of the bitmap, which may hold only a part of it.
    int height = 0;
    int offsetX = 0; ///< Of the item's top left corner from the bitmap's.
    int offsetY = 0;
};

/// As a device-independent bitmap has them: blue, green, red, the top row first, rows padded to four bytes.
struct DibPixels {
    static constexpr std::size_t kBytesPerPixel = 3;

    DibPixels(int wide, int high) : width(wide), height(high), bytes(Stride() * height) {}

    std::size_t Stride() const { return (width * kBytesPerPixel + 3) / 4 * 4; }
    std::uint8_t* At(int x, int y) { return &bytes[y * Stride() + x * kBytesPerPixel]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[y * Stride() + x * kBytesPerPixel]; }

    int width;
    int height;
    CByteArray bytes;
};

/// Where the two differ, the background shows through the item.
struct Renderings {
    DibPixels onWhite;
    DibPixels onBlack;
};

/// Nothing when the item cannot be drawn.
std::optional<Renderings> RenderOnWhiteAndBlack(CRectItem& item, const ImageMapping& mapping);
