#include "platform/utilities/bitmap.h"

#include "platform/classlib/archive.h"
#include "standin/foundation/disk.h"
#include "standin/utilities/image_codec.h"

namespace {

// A bitmap file is a packed bitmap behind a header of its own, which says where the pixels begin.
CByteArray BitmapFile(std::span<const std::uint8_t> packedBitmap)
{
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kPlainHeaderSize = 40;
    constexpr std::uint32_t kBitFields = 3;

    CMemFile packed(CByteArray(packedBitmap.begin(), packedBitmap.end()));
    std::uint32_t headerSize = 0, compression = 0, colorsUsed = 0, unused = 0;
    std::uint16_t planes = 0, bitCount = 0;
    CArchive(packed) >> headerSize >> unused >> unused >> planes >> bitCount >> compression >> unused >>
        unused >> unused >> colorsUsed;
    const std::uint32_t colors = colorsUsed == 0 && bitCount <= 8 ? 1U << bitCount : colorsUsed;
    const std::uint32_t masks = compression == kBitFields && headerSize == kPlainHeaderSize ? 3 : 0;

    CMemFile file({'B', 'M'});
    CArchive(file) << kFileHeaderSize + static_cast<std::uint32_t>(packedBitmap.size()) << 0U
                   << kFileHeaderSize + headerSize + 4 * (colors + masks);
    file.Write(packedBitmap);
    return file.Detach();
}

} // namespace

EBitmap::EBitmap(const EString& path) { LoadFromFile(path); }
EBitmap::EBitmap(std::span<const std::uint8_t> file) { LoadFromStream(file, {}); }

bool EBitmap::LoadFromFile(const EString& path)
{
    const std::optional<CByteArray> file = standin::ReadWholeFile(path);
    return file && LoadFromStream(*file, {});
}

bool EBitmap::LoadFromStream(std::span<const std::uint8_t> file, const EString& /*format*/)
{
    std::optional<EDbImage> image = standin::DecodeImage(file);
    if (image)
        m_image = std::move(*image);
    return image.has_value();
}

bool EBitmap::LoadFromWinBitmapInfo(std::span<const std::uint8_t> packedBitmap)
{
    return LoadFromStream(BitmapFile(packedBitmap), "bmp");
}

int EBitmap::GetWidth() const { return m_image.GetWidth(); }
int EBitmap::GetHeight() const { return m_image.GetHeight(); }
void EBitmap::CopyIntoHoopsImage(EDbImage& image) const { image = m_image; }
