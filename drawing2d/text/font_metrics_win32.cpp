/*
 * Measures a font, and the widest of some lines set in it, in a memory device context that matches
 * the screen. MeasureFont creates the font from the record and selects it, and only then can the
 * metrics and widths be asked for, since Windows answers for the selected font. The selection is
 * declared last, so it ends before the font and the context do.
 */
#include "drawing2d/text/font_metrics.h"

#include "addin/core/gdi_win32.h"
#include "drawing2d/style/text_attributes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

LONG ToTenthsOfDegree(double radians)
{
    const double tenths = radians * (1800 / std::numbers::pi);
    // A quarter turn gives 900. An angle too large for a LONG, or not a number, gives 0, because
    // converting it would be undefined.
    return std::abs(tenths) < MAXLONG ? static_cast<LONG>(tenths) : 0;
}

LOGFONTW DescribeFont(const FontRecord& font, HDC context)
{
    constexpr int kPointsPerInch = 72;
    const FontStyle style{font.styleFlags};

    LOGFONTW description{};
    // A negative height asks for the character height without internal leading. At 96 pixels an
    // inch, 1000 points give -1333.
    description.lfHeight = -MulDiv(kMeasuringSize, GetDeviceCaps(context, LOGPIXELSY), kPointsPerInch);
    description.lfEscapement = description.lfOrientation = ToTenthsOfDegree(font.angle);
    description.lfWeight = style.IsBold() ? FW_BOLD : FW_NORMAL;
    description.lfItalic = style.IsItalic();
    description.lfUnderline = style.IsUnderlined();
    description.lfStrikeOut = style.IsStruckOut();
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = NONANTIALIASED_QUALITY;
    // At most 31 characters are copied, so the last zero of the cleared structure ends the name.
    font.faceName.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

FontMetrics SelectedFontMetrics(HDC context)
{
    constexpr int kLongestFace = 1024;
    wchar_t face[kLongestFace] = {};
    GetTextFaceW(context, kLongestFace, face);

    TEXTMETRICW text{};
    GetTextMetricsW(context, &text);
    OUTLINETEXTMETRICW outline{};
    // This fails for a font without outlines, such as a bitmap font; the ascent less the internal
    // leading then stands in.
    const bool hasOutline = GetOutlineTextMetricsW(context, sizeof outline, &outline) != 0;

    return {
        .face = face,
        .ascent = text.tmAscent,
        .descent = text.tmDescent,
        .internalLeading = text.tmInternalLeading,
        .externalLeading = text.tmExternalLeading,
        .outlineAscent = hasOutline ? outline.otmAscent : text.tmAscent - text.tmInternalLeading,
    };
}

int LineWidth(HDC context, std::wstring_view line)
{
    SIZE extent{};
    GetTextExtentPoint32W(context, line.data(), static_cast<int>(line.size()), &extent);
    return extent.cx;
}

} // namespace

FontMetrics MeasureFont(const FontRecord& font, std::span<const std::wstring_view> lines)
{
    const GdiHandle<HDC> context(CreateCompatibleDC(nullptr));
    SetMapMode(context.get(), MM_TEXT);
    SetViewportOrgEx(context.get(), 0, 0, nullptr);

    const LOGFONTW description = DescribeFont(font, context.get());
    const GdiHandle<HFONT> handle(CreateFontIndirectW(&description));
    const GdiSelection selection(context.get(), handle.get());
    SetTextAlign(context.get(), TA_BOTTOM);
    SetBkMode(context.get(), OPAQUE);

    FontMetrics metrics = SelectedFontMetrics(context.get());
    for (const std::wstring_view line : lines)
        metrics.widestLine = std::max(metrics.widestLine, LineWidth(context.get(), line));
    return metrics;
}
