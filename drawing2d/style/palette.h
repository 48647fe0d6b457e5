// The fixed colours that pens and edge buckets name by index.
#pragma once

#include <cstdint>

constexpr std::uint32_t kBlack = 0;

/// 0x00BBGGRR. Black for an index outside the palette.
std::uint32_t PaletteColor(int index);
