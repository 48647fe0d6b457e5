// What Windows knows about a font, and about text that is set in it.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/item_records.h"

#include <span>

/// The size, in points, at which every font is measured.
constexpr int kMeasuringSize = 1000;

/// In pixels of the screen.
struct FontMetrics {
    EString face; ///< The one that was asked for, or its substitute.
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int outlineAscent = 0;
    int widestLine = 0;
};

FontMetrics MeasureFont(const FontRecord& font, std::span<const std::wstring_view> lines);
