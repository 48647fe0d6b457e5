// The viewer's globally unique identifiers.
#pragma once

#include <array>
#include <cstdint>

struct EGUID {
    static EGUID CreateGUID();

    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
};
