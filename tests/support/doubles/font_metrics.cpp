// A machine with one font, whose characters are all equally wide.
#include "drawing2d/text/font_metrics.h"

#include <algorithm>
#include <limits>

FontMetrics MeasureFont(const FontRecord& /*font*/, std::span<const std::wstring_view> lines)
{
    // The widest line is the longest one times 750, so lines of 2 and 4 characters give 3000, and
    // no lines give 0. The product is capped while it is still a size_t, before the cast to int.
    constexpr std::size_t kCharacterWidth = 750;
    constexpr std::size_t kWidest = std::numeric_limits<int>::max();

    std::size_t longest = 0;
    for (const std::wstring_view line : lines)
        longest = std::max(longest, line.size());
    return {
        .face = "Arial",
        .ascent = 1200,
        .descent = 300,
        .internalLeading = 160,
        .externalLeading = 40,
        .outlineAscent = 970,
        .widestLine = static_cast<int>(std::min(longest * kCharacterWidth, kWidest)),
    };
}
