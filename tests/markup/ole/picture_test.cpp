/*
 * Turns the renderings of an item on white and on black into one RGB or RGBA picture, with the
 * alpha worked out from how far the two differ.
 */
#include "markup/ole/picture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(OlePictureTest, AlphaAndColourComeFromTheDifferenceOfTheRenderings)
{
    const struct {
        const char* what;
        CByteArray onWhite;
        CByteArray onBlack;
        CByteArray rgba;
    } cases[] = {
        {"half transparent grey", {191, 191, 191}, {64, 64, 64}, {127, 127, 127, 128}},
        {"a fifth of a colour", {214, 224, 234}, {10, 20, 30}, {150, 100, 50, 51}},
        {"nothing", {255, 255, 255}, {0, 0, 0}, {0, 0, 0, 0}},
        {"a quotient above 255", {200, 255, 255}, {0, 56, 200}, {255, 255, 0, 55}},
        {"brighter on black", {0, 0, 0}, {255, 100, 0}, {0, 50, 127, 255}},
    };
    for (const auto& [what, onWhite, onBlack, rgba] : cases) {
        // The renderings hold blue, green, red, and the alpha comes from blue: 255 - (214 - 10) =
        // 51 in the second case, whose red is then 30 * 255 / 51 = 150. In the last case the
        // divisor is 510, which makes blue 127, while the stored alpha stops at 255.
        Renderings renderings{{1, 1}, {1, 1}};
        std::ranges::copy(onWhite, renderings.onWhite.At(0, 0));
        std::ranges::copy(onBlack, renderings.onBlack.At(0, 0));

        const OlePicture picture = MakeOlePicture(renderings);

        EXPECT_TRUE(picture.transparent) << what;
        EXPECT_THAT(std::span(picture.pixels).first(4), ElementsAreArray(rgba)) << what;
    }
}

TEST(OlePictureTest, OpaqueRowsLoseTheirPaddingAndRepeatTheirLastPixel)
{
    DibPixels pixels(2, 2);
    // Two pixels take 6 bytes and rows are padded to 8, hence the 99s.
    pixels.bytes = {1, 2, 3, 4, 5, 6, 99, 99, 7, 8, 9, 10, 11, 12, 99, 99};

    const OlePicture picture = MakeOlePicture({pixels, pixels});

    EXPECT_FALSE(picture.transparent);
    EXPECT_EQ(picture.width, 4);
    EXPECT_THAT(picture.pixels, ElementsAre(3, 2, 1, 6, 5, 4, 6, 5, 4, 6, 5, 4, //
                                            9, 8, 7, 12, 11, 10, 12, 11, 10, 12, 11, 10));
}
