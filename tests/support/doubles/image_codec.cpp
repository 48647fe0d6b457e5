// Finds the size of a PNG or BMP image, and paints it grey.
#include "standin/utilities/image_codec.h"

std::optional<EDbImage> standin::DecodeImage(std::span<const std::uint8_t> file)
{
    // Covers the highest offset read below, which is 23.
    if (file.size() < 26)
        return std::nullopt;
    // PNG stores the high byte first and BMP the low byte, hence the swapped offsets. A PNG 300
    // wide has 1 and 44 at 18 and 19: 1 << 8 | 44 = 300.
    const auto number = [&](std::size_t high, std::size_t low) { return file[high] << 8 | file[low]; };
    const bool isPng = file[1] == 'P' && file[2] == 'N' && file[3] == 'G';
    const bool isBmp = file[0] == 'B' && file[1] == 'M';
    const int width = isPng ? number(18, 19) : number(19, 18);
    const int height = isPng ? number(22, 23) : number(23, 22);

    constexpr int kLongestSide = 1024;
    if (!(isPng || isBmp) || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        return std::nullopt;
    // Four bytes for each pixel.
    return EDbImage(width, height, CByteArray(std::size_t{4} * width * height, 0x80));
}
