#include "markup/ole/picture.h"

#include <algorithm>

namespace {

enum Channel { Blue, Green, Red };
constexpr int kFull = 255;

std::uint8_t ToByte(int value) { return static_cast<std::uint8_t>(std::min(value, kFull)); }

// On black a pixel shows colour * alpha, and on white 1 - alpha more. This leaves the colours in the white
// rendering and the alphas in the blue of the black one, and tells whether the two differed anywhere.
bool RecoverAlpha(Renderings& renderings)
{
    bool transparent = false;
    for (int y = 0; y < renderings.onWhite.height; ++y) {
        for (int x = 0; x < renderings.onWhite.width; ++x) {
            std::uint8_t* white = renderings.onWhite.At(x, y);
            std::uint8_t* black = renderings.onBlack.At(x, y);
            const int alpha = kFull - (white[Blue] - black[Blue]);
            if (alpha != kFull) {
                transparent = true;
                for (const Channel channel : {Blue, Green, Red})
                    white[channel] = alpha == 0 ? black[channel] : ToByte(black[channel] * kFull / alpha);
            }
            black[Blue] = ToByte(alpha);
        }
    }
    return transparent;
}

// The alphas are null for an opaque picture.
OlePicture BuildBitmap(const DibPixels& colors, const DibPixels* alphas)
{
    constexpr int kWidthStep = 4;
    OlePicture picture{(colors.width + kWidthStep - 1) / kWidthStep * kWidthStep, colors.height,
                       alphas != nullptr};
    const std::size_t bytesPerPixel = DibPixels::kBytesPerPixel + (alphas ? 1 : 0);
    picture.pixels.resize(bytesPerPixel * picture.width * picture.height);

    auto next = picture.pixels.begin();
    for (int y = 0; y < picture.height; ++y) {
        for (int column = 0; column < picture.width; ++column) {
            const int x = std::min(column, colors.width - 1);
            next = std::reverse_copy(colors.At(x, y), colors.At(x, y) + DibPixels::kBytesPerPixel, next);
            if (alphas)
                *next++ = alphas->At(x, y)[Blue];
        }
    }
    return picture;
}

OlePicture BuildRgbaBitmap(const Renderings& recovered)
{
    return BuildBitmap(recovered.onWhite, &recovered.onBlack);
}
OlePicture BuildRgbBitmap(const Renderings& opaque) { return BuildBitmap(opaque.onWhite, nullptr); }

} // namespace

OlePicture MakeOlePicture(Renderings renderings)
{
    const bool transparent = RecoverAlpha(renderings);
    return transparent ? BuildRgbaBitmap(renderings) : BuildRgbBitmap(renderings);
}
