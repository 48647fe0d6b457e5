// Image files, in whatever formats the system knows.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/scene_database.h"

#include <optional>

namespace standin {

/// A few bytes of a compressed image can claim any size.
constexpr std::uint64_t kMostImagePixels = std::uint64_t{8192} * 8192;

// The images are "rgba".
std::optional<EDbImage> DecodeImage(std::span<const std::uint8_t> file);
std::optional<CByteArray> EncodePng(const EDbImage& image);

} // namespace standin
