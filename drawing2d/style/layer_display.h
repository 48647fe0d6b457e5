// Reads a layer's display record, which says how the edges of that layer look in one view.
#pragma once

#include "drawing2d/style/pens.h"
#include "platform/reader/drawing.h"

constexpr std::uint16_t kLayerKeepsPattern = 0x2;
constexpr std::uint16_t kLayerKeepsWidth = 0x4;

// Whether the record's line fonts leave the pattern, or the width, as it is.
inline bool KeepsPattern(const LayerDisplayRecord& display) { return display.flags & kLayerKeepsPattern; }
inline bool KeepsWidth(const LayerDisplayRecord& display) { return display.flags & kLayerKeepsWidth; }

/// Null when the record has none for that type.
inline const uiLFConfig_c* LineFontOf(const LayerDisplayRecord& display, LineFontType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < display.lineFonts.size() ? &display.lineFonts[index] : nullptr;
}
