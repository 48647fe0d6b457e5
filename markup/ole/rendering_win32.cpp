#include "markup/ole/rendering.h"

#include "addin/core/gdi_win32.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
/// Where GDI's device coordinates end. Beyond it, drawing fails or takes many seconds.
constexpr int kLargestExtent = 1 << 27;

GdiHandle<HBITMAP> CreateTopDownBitmap(HDC context, int width, int height, void*& bits)
{
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = width,
                                        .biHeight = -height,
                                        .biPlanes = 1,
                                        .biBitCount = 8 * DibPixels::kBytesPerPixel,
                                        .biCompression = BI_RGB}};
    return GdiHandle<HBITMAP>(CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

// The bitmap's rectangle, taken as logical units, comes to cover the whole item.
void SetImageMapping(const ImageMapping& mapping, HDC context)
{
    SetMapMode(context, MM_ANISOTROPIC);
    SetViewportExtEx(context, mapping.fullWidth, mapping.fullHeight, nullptr);
    SetWindowExtEx(context, mapping.width, mapping.height, nullptr);
    SetViewportOrgEx(context, mapping.offsetX, mapping.offsetY, nullptr);
}

bool DrawItem(CRectItem& item, HDC context, int width, int height)
{
    const bool prefersMetaFile = item.itemType == CRectItem::Type::Embedded && item.UsesMetaFile();
    if (!prefersMetaFile && item.Draw(context, width, height))
        return true;
    item.PlayMetaFile(context, width, height);
    return item.metaFile != nullptr;
}

// A clamped texture repeats its outermost pixels over the rest of the mesh, so on each side where the item
// was cropped these become background. On the other sides the frame passes outside the bitmap.
void EraseImageBorder(HDC context, int width, int height, HBRUSH background)
{
    constexpr int kMargin = 5;
    RECT shown{};
    GetClipBox(context, &shown);
    const auto nearSide = [](LONG edge) { return edge != 0 ? 0 : -kMargin; };
    const auto farSide = [](LONG edge, int size) {
        return std::abs(edge - size) <= kMargin ? size + kMargin : size;
    };
    const RECT frame{nearSide(shown.left), nearSide(shown.top), farSide(shown.right, width),
                     farSide(shown.bottom, height)};

    SetImageMapping({.fullWidth = 1, .fullHeight = 1, .width = 1, .height = 1}, context);
    FrameRect(context, &frame, background);
}

std::optional<DibPixels> RenderOn(COLORREF color, CRectItem& item, const ImageMapping& mapping)
{
    const GdiHandle<HDC> context(CreateCompatibleDC(nullptr));
    const GdiHandle<HBRUSH> background(CreateSolidBrush(color));
    void* bits = nullptr;
    const GdiHandle<HBITMAP> bitmap = CreateTopDownBitmap(context.get(), mapping.width, mapping.height, bits);
    if (!context || !background || !bitmap)
        return std::nullopt;
    const GdiSelection selection(context.get(), bitmap.get());

    // Filled before the mapping is set: rounding can leave a cropped item short of the bitmap's edge.
    const RECT whole{0, 0, mapping.width, mapping.height};
    FillRect(context.get(), &whole, background.get());
    SetImageMapping(mapping, context.get());
    if (!DrawItem(item, context.get(), mapping.width, mapping.height))
        return std::nullopt;
    EraseImageBorder(context.get(), mapping.width, mapping.height, background.get());

    GdiFlush();
    DibPixels pixels(mapping.width, mapping.height);
    std::copy_n(static_cast<const std::uint8_t*>(bits), pixels.bytes.size(), pixels.bytes.begin());
    return pixels;
}

} // namespace

std::optional<Renderings> RenderOnWhiteAndBlack(CRectItem& item, const ImageMapping& mapping)
{
    if (std::max(mapping.fullWidth, mapping.fullHeight) > kLargestExtent)
        return std::nullopt;
    std::optional<DibPixels> onWhite = RenderOn(kWhite, item, mapping);
    std::optional<DibPixels> onBlack = onWhite ? RenderOn(kBlack, item, mapping) : std::nullopt;
    if (!onBlack)
        return std::nullopt;
    return Renderings{std::move(*onWhite), std::move(*onBlack)};
}
