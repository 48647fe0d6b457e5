#include "platform/foundation/guid.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <random>

EGUID EGUID::CreateGUID()
{
    std::random_device source;
    std::array<std::uint32_t, 4> bits{};
    std::ranges::generate(bits, std::ref(source));
    return std::bit_cast<EGUID>(bits);
}
