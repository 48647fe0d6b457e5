// Colours come as 0x00BBGGRR, and the graphics kit takes them as three fractions.
#pragma once

#include <cstdint>

/// Each from 0 to 1.
struct ColorFractions {
    double red;
    double green;
    double blue;
};

inline ColorFractions ToFractions(std::uint32_t color)
{
    const auto channel = [color](int shift) { return ((color >> shift) & 0xFF) * (1.0 / 255); };
    return {channel(0), channel(8), channel(16)};
}
