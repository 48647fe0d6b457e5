/*
 * Works out from the header where the pixels begin and how much room they need, and compares both
 * with the bytes at hand. IsWholePackedBitmap turns away impossible headers first, and the helpers
 * count on that. The sums are in 64 bits, so that huge header values cannot wrap round and seem to
 * fit.
 */
#include "addin/import/packed_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

enum class Compression : std::uint32_t { None = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

struct BitmapHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height; // Negative when the top row comes first.
    std::uint16_t planes;
    std::uint16_t bitCount;
    Compression compression;
    std::uint32_t imageSize;
    std::int32_t resolution[2];
    std::uint32_t colorsUsed;
    std::uint32_t colorsImportant;
};
static_assert(sizeof(BitmapHeader) == 40);

constexpr std::uint16_t kBitCounts[] = {1, 4, 8, 16, 24, 32};

std::uint64_t ColorTableSize(const BitmapHeader& header)
{
    // Up to 8 bits per pixel, a count of 0 means the full palette: 8 bits give 256 colours, or
    // 1024 bytes.
    const std::uint64_t colors =
        header.colorsUsed == 0 && header.bitCount <= 8 ? 1U << header.bitCount : header.colorsUsed;
    // The later, longer headers hold the three colour masks themselves.
    const std::uint64_t masks =
        header.compression == Compression::BitFields && header.size == sizeof header ? 3 : 0;
    return 4 * (colors + masks);
}

bool PixelsFit(const BitmapHeader& header, std::uint64_t room)
{
    switch (header.compression) {
    case Compression::None:
    case Compression::BitFields: {
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, so 32 bytes. Width and
        // bit count are positive here, so the division below is never by 0; multiplying by the
        // height instead could overflow.
        const std::uint64_t rowSize =
            (static_cast<std::uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
        return static_cast<std::uint64_t>(std::llabs(header.height)) <= room / rowSize;
    }
    case Compression::RunLength8:
    case Compression::RunLength4:
        // The length of compressed rows does not follow from width and height, so the header has
        // to state it.
        return header.imageSize > 0 && header.imageSize <= room;
    }
    return false;
}

} // namespace

bool IsWholePackedBitmap(std::span<const std::uint8_t> bytes)
{
    BitmapHeader header{};
    if (bytes.size() < sizeof header)
        return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.size < sizeof header || header.width <= 0 || header.height == 0 ||
        std::ranges::count(kBitCounts, header.bitCount) == 0)
        return false;

    const std::uint64_t pixelsStart = header.size + ColorTableSize(header);
    return pixelsStart <= bytes.size() && PixelsFit(header, bytes.size() - pixelsStart);
}
