// Checks a packed device-independent bitmap: a header, a colour table and the pixels, one after another.
#pragma once

#include <cstdint>
#include <span>

/// Whether all that the header describes lies within the bytes. The viewer is not told how many there are.
bool IsWholePackedBitmap(std::span<const std::uint8_t> bytes);
