/*
 * Works out how large a bitmap an item needs on the screen, which part of the item it shows, and
 * how it is laid over the item's mesh. PlaceOleItem checks the view, the document's flags, the box
 * and the scale, then opens the segment whose camera governs all conversions. From there the
 * item's box is measured in pixels, cropped to the window if it is very large, and divided by the
 * scale. The texture coordinates then make up for the cropping, because the mesh always spans the
 * whole item. Any step that cannot give a usable size returns nothing.
 */
#include "markup/ole/placement.h"

#include "addin/core/graphics.h"
#include "addin/core/host_context.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "markup/ole/item_container.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The three coordinate systems between which Convert translates. The window runs from -1 to 1
// along both axes.
constexpr char kWorld[] = "world";
constexpr char kWindow[] = "local window";
constexpr char kPixels[] = "local pixels";

// In screen pixels, before the scale is applied.
constexpr double kCropLimit = 2200;
constexpr double kEdgeTolerance = 0.0001;
// Far more than a window holds. Only a tiny divisor asks for a bitmap beyond them.
constexpr double kLongestBitmapSide = 16384;
// Limits the area as well as the side: 16384 by 4096 is just allowed, 16384 by 4097 is not.
constexpr double kMostBitmapPixels = 8192.0 * 8192;

/// Whole pixels, kept as doubles until they are known to fit an int.
struct PixelPair {
    double x = 0;
    double y = 0;
};

// The visible box is the whole item unless the item was cropped.
struct ItemRegion {
    ImageMapping mapping;
    mgBBox_c visibleBox;
};

/// Where a box begins, ends and has its middle along one axis of the window.
struct WindowSpan {
    double low;
    double high;
    double centre;
};

/// How far the texture coordinates of the two ends of an axis move outwards.
struct Overhang {
    double low;
    double high;
};

bool AllowsImages(EDocument* document)
{
    OleItemContainer* container = document ? GetOleItemContainer(*document) : nullptr;
    return container && container->IsActive() && container->IsLoaded() && !container->IsSuppressed() &&
           !container->GetOleItems().empty();
}

// Rejects NaN and infinity too, so the divisions that follow get a usable divisor.
bool IsPositive(double value) { return std::isfinite(value) && value > 0; }
bool HasArea(const mgBBox_c& box) { return IsPositive(box.width()) && IsPositive(box.depth()); }

bool FitsInt(PixelPair pair)
{
    // A NaN fails the comparison below and so counts as not fitting.
    constexpr double kMost = std::numeric_limits<int>::max();
    return std::abs(pair.x) <= kMost && std::abs(pair.y) <= kMost;
}

// With z at zero, the window and the item lie in one plane and can be intersected.
mgBBox_c FlatBox(const mgPoint_c& first, const mgPoint_c& second)
{
    mgBBox_c box;
    box.set2Points({first.x, first.y, 0}, {second.x, second.y, 0});
    return box;
}

// By the camera of the open segment.
mgPoint_c Convert(const char* from, const mgPoint_c& point, const char* to)
{
    const HPoint converted = Graphics().ComputeCoordinates(".", from, ToScenePoint(point), to);
    return {converted.x, converted.y, converted.z};
}

PixelPair ExtentOnScreen(const mgBBox_c& box)
{
    // The absolute value is needed because an axis may run the other way in pixels than in the
    // world.
    const mgVector_c extent = Convert(kWorld, box.high, kPixels) - Convert(kWorld, box.low, kPixels);
    return {std::trunc(std::abs(extent.x)), std::trunc(std::abs(extent.y))};
}

PixelPair TopLeftOffset(const mgBBox_c& box, const mgBBox_c& from)
{
    // The top left corner has the low x but the high y of a box. An item that begins at pixel -300
    // and is cropped to begin at 0 gets an x offset of -300.
    return {std::trunc(Convert(kWorld, box.low, kPixels).x - Convert(kWorld, from.low, kPixels).x),
            std::trunc(Convert(kWorld, box.high, kPixels).y - Convert(kWorld, from.high, kPixels).y)};
}

PixelPair Divided(PixelPair pair, const RenderScale& scale)
{
    return {std::trunc(pair.x / scale.horizontalDivisor), std::trunc(pair.y / scale.verticalDivisor)};
}

// Truncation has distorted the size, so the side that is further off moves a pixel towards the box's shape.
PixelPair Nudged(PixelPair size, const mgBBox_c& box)
{
    const double aspect = box.width() / box.depth();
    const double missingX = size.y * aspect - size.x;
    const double missingY = size.x / aspect - size.y;
    // For a box five times as wide as high and a size of 333 by 66, missingX is -3 and missingY is
    // 0.6, so the width falls to 332.
    if (std::abs(missingY) > std::abs(missingX))
        size.y += missingY >= 0 ? 1 : -1;
    else
        size.x += missingX >= 0 ? 1 : -1;
    // A tiny item or a large divisor can truncate a side to 0, and a bitmap needs at least one
    // pixel each way.
    return {std::max(size.x, 1.0), std::max(size.y, 1.0)};
}

std::optional<ImageMapping> ToMapping(PixelPair full, PixelPair size, PixelPair offset)
{
    // Has to precede the casts, since converting a double beyond the range of int is undefined.
    // The limits on side and area apply to the bitmap alone; the full size of a cropped item may
    // be far larger.
    if (!FitsInt(full) || !FitsInt(size) || !FitsInt(offset) ||
        std::max(size.x, size.y) > kLongestBitmapSide || size.x * size.y > kMostBitmapPixels)
        return std::nullopt;
    const auto whole = [](double value) { return static_cast<int>(value); };
    return ImageMapping{whole(full.x), whole(full.y),   whole(size.x),
                        whole(size.y), whole(offset.x), whole(offset.y)};
}

std::optional<ItemRegion> ComputeVisibleItemRegion(const mgBBox_c& itemBox, const RenderScale& scale)
{
    // The window's opposite corners, brought into the world by the camera of the open segment.
    const mgBBox_c window =
        FlatBox(Convert(kWindow, {-1, -1, 0}, kWorld), Convert(kWindow, {1, 1, 0}, kWorld));
    const mgBBox_c inWindow = window.intersection(itemBox);
    const PixelPair full = ExtentOnScreen(itemBox);
    // An item wholly outside the window ends here, and its segment keeps the image it has.
    if (!inWindow.isValid() || !FitsInt(full))
        return std::nullopt;

    // An item 2200 pixels wide is still rendered whole, off-screen parts included; at 2201 only
    // the part in the window is. This keeps the bitmap bounded when the user zooms in.
    const mgBBox_c& visibleBox = full.x > kCropLimit || full.y > kCropLimit ? inWindow : itemBox;
    if (!HasArea(visibleBox))
        return std::nullopt;
    // All three values are divided by the same scale, so the offset stays in the bitmap's own
    // pixels. Each size is nudged towards the shape of its own box.
    const std::optional<ImageMapping> mapping = ToMapping(
        Nudged(Divided(full, scale), itemBox), Nudged(Divided(ExtentOnScreen(visibleBox), scale), visibleBox),
        Divided(TopLeftOffset(itemBox, visibleBox), scale));
    if (!mapping)
        return std::nullopt;
    return ItemRegion{*mapping, visibleBox};
}

WindowSpan SpanInWindow(const mgBBox_c& box, double mgPoint_c::*axis)
{
    return {Convert(kWorld, box.low, kWindow).*axis, Convert(kWorld, box.high, kWindow).*axis,
            Convert(kWorld, box.center(), kWindow).*axis};
}

Overhang OverhangAlong(double mgPoint_c::*axis, const mgBBox_c& itemBox, const mgBBox_c& visibleBox)
{
    const WindowSpan item = SpanInWindow(itemBox, axis);
    const WindowSpan visible = SpanInWindow(visibleBox, axis);
    const bool lowCoincides = std::abs(visible.low - item.low) < kEdgeTolerance;
    const bool highCoincides = std::abs(visible.high - item.high) < kEdgeTolerance;
    // How many more lengths of the visible part the item has: an item from 0 to 4 that is visible
    // from 0 to 1 gives 3. Its low ends coincide, so the high end takes it all and the coordinates
    // run from 0 to 4.
    const double grow =
        (itemBox.high.*axis - itemBox.low.*axis) / (visibleBox.high.*axis - visibleBox.low.*axis) - 1;
    if (highCoincides && !lowCoincides)
        return {grow, 0};
    if (lowCoincides && !highCoincides)
        return {0, grow};

    // Cropped at both ends, the bitmap is as long as the window, which measures 2.
    const double shift = (visible.centre - item.centre) / 2;
    // An item from -3 to 5 in the window has grow 3 and shift -0.5, which gives 1 and 2, so the
    // coordinates run from -1 to 3. An uncropped item also comes here, with both values at about
    // 0.
    return {grow / 2 + shift, grow / 2 - shift};
}

// The mesh covers the whole item and the bitmap, from 0 to 1, only its visible part.
TextureCoordinates AdjustImageTextureCoordinates(const mgBBox_c& itemBox, const mgBBox_c& visibleBox)
{
    const Overhang across = OverhangAlong(&mgPoint_c::x, itemBox, visibleBox);
    const Overhang upwards = OverhangAlong(&mgPoint_c::y, itemBox, visibleBox);
    const auto left = static_cast<float>(0 - across.low);
    const auto right = static_cast<float>(1 + across.high);
    const auto bottom = static_cast<float>(0 - upwards.low);
    const auto top = static_cast<float>(1 + upwards.high);
    // Pairs for lower left, lower right, upper left and upper right, matching the mesh's corners.
    return {left, bottom, right, bottom, left, top, right, top};
}

} // namespace

std::optional<OlePlacement> PlaceOleItem(HoopsModel& model, const mgBBox_c& box, const RenderScale& scale)
{
    ThreadHostObject* host = GetThreadHostObject(CurrentThreadId());
    const HoopsView* view = host ? host->GetCurrentView() : nullptr;
    if (!view || !AllowsImages(model.document))
        return std::nullopt;
    // Tested before any conversion, because the scale and the box's sides serve as divisors
    // further on.
    if (!HasArea(box) || !IsPositive(scale.horizontalDivisor) || !IsPositive(scale.verticalDivisor))
        return std::nullopt;

    // Must stay open until the texture coordinates are done, as Convert works by the open
    // segment's camera. A scale without a key falls back on the current view.
    const SegmentScope camera(scale.key != 0 ? scale.key : view->GetSceneKey());
    const mgBBox_c itemBox = FlatBox(box.low, box.high);
    const std::optional<ItemRegion> region = ComputeVisibleItemRegion(itemBox, scale);
    if (!region)
        return std::nullopt;
    return OlePlacement{region->mapping, AdjustImageTextureCoordinates(itemBox, region->visibleBox)};
}
