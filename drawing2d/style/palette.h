// The fixed colours that pens and edge buckets name by index.
#pragma once

#include <cstdint>

/// 0x00BBGGRR. Black for an index outside the palette.
std::uint32_t PaletteColor(int index);
