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

} // namespace

OlePicture MakeOlePicture(Renderings renderings)
{
    const bool transparent = RecoverAlpha(renderings);
    const DibPixels& colors = renderings.onWhite;
    const DibPixels& alphas = renderings.onBlack;

    OlePicture picture{(colors.width + 3) / 4 * 4, colors.height, transparent};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * (transparent ? 4 : 3));
    auto next = picture.pixels.begin();
    for (int y = 0; y < picture.height; ++y) {
        for (int column = 0; column < picture.width; ++column) {
            const int x = std::min(column, colors.width - 1);
            next = std::reverse_copy(colors.At(x, y), colors.At(x, y) + DibPixels::kBytesPerPixel, next);
            if (transparent)
                *next++ = alphas.At(x, y)[Blue];
        }
    }
    return picture;
}
