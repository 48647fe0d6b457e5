// The viewer's decoded picture. A load that fails leaves the bitmap as it was.
#pragma once

#include "platform/foundation/scene_database.h"

#include <span>

class EBitmap {
public:
    EBitmap() = default;
    explicit EBitmap(const EString& path);
    /// From the bytes of an image file.
    explicit EBitmap(std::span<const std::uint8_t> file);

    bool LoadFromFile(const EString& path);
    bool LoadFromStream(std::span<const std::uint8_t> file, const EString& format);
    /// From a packed device-independent bitmap. Its header is believed: the caller vouches for it.
    bool LoadFromWinBitmapInfo(std::span<const std::uint8_t> packedBitmap);

    int GetWidth() const;
    int GetHeight() const;
    /// As "rgba".
    void CopyIntoHoopsImage(EDbImage& image) const;

private:
    EDbImage m_image;
};
