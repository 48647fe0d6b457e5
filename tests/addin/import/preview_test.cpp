/*
 * Makes small bitmaps in memory, whole and damaged, and checks first the test of their headers and
 * then the loading of a preview from a document's streams. The PNG stream is tried before the
 * bitmap, and a preview that cannot be used must leave the image empty without a message.
 */
#include "addin/import/preview.h"

#include "addin/import/packed_bitmap.h"
#include "platform/classlib/archive.h"
#include "tests/support/import_test.h"

namespace {

struct Bitmap {
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint32_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerSize = 40;
    // A row of 3 pixels at 3 bytes each takes 9 bytes, padded to 12, so two rows need exactly 24.
    std::uint32_t bytesAfterHeader = 24;

    CByteArray Packed() const
    {
        CMemFile file;
        // Two 16-bit fields share one number here: the 1 is written first as the low half, then
        // the bit count. The archive ends with this statement, before the file takes the pixels.
        CArchive(file) << headerSize << static_cast<std::uint32_t>(width)
                       << static_cast<std::uint32_t>(height) << (bitCount << 16 | 1) << compression << 0U
                       << 0U << 0U << colorsUsed << 0U;
        file.Write(CByteArray(bytesAfterHeader));
        return file.Detach();
    }
};

// The length is given apart from the bitmap so that it can be wrong.
CByteArray PreviewStream(std::uint32_t length, const CByteArray& bitmap)
{
    CMemFile file;
    CArchive(file) << length;
    file.Write(bitmap);
    return file.Detach();
}

} // namespace

using PreviewTest = ImportTest;

TEST(PackedBitmapTest, HeaderMustFitTheBytes)
{
    // At 8 bits the palette takes 256 * 4 = 1024 bytes and two rows of 3 padded to 4 take 8. At 32
    // bits the rows need 24 bytes and the masks 12, so 11 are too few. 0x40000000 colours of 4
    // bytes make 2^32, which is 0 in 32 bits.
    const std::tuple<const char*, Bitmap, bool> cases[] = {
        {"two padded rows", {}, true},
        {"top row first", {.height = -2}, true},
        {"a byte short", {.bytesAfterHeader = 23}, false},
        {"a full palette", {.bitCount = 8, .bytesAfterHeader = 1024 + 8}, true},
        {"no room for it", {.bitCount = 8, .bytesAfterHeader = 1024 + 7}, false},
        {"no room for the masks", {.bitCount = 32, .compression = 3, .bytesAfterHeader = 24 + 11}, false},
        {"a palette whose size wraps", {.colorsUsed = 0x40000000}, false},
        {"pixels whose size wraps", {.width = INT32_MAX, .height = INT32_MIN, .bitCount = 32}, false},
        {"a header beyond the end", {.headerSize = 0xFFFFFFFF}, false},
        {"no width", {.width = 0}, false},
        {"no depth", {.bitCount = 0}, false},
    };
    for (const auto& [name, bitmap, expected] : cases)
        EXPECT_EQ(IsWholePackedBitmap(bitmap.Packed()), expected) << name;
}

TEST_F(PreviewTest, FallsBackToABitmapThatItHasChecked)
{
    const CByteArray bitmap = Bitmap().Packed();
    // The whole bitmap has 40 + 24 = 64 bytes, so a length of 63 loses the last pixel byte. The
    // last case has two of the length's four bytes. The number is the expected width, where 0
    // means no preview.
    const std::tuple<const char*, standin::Streams, int> cases[] = {
        {"neither stream", {}, 0},
        {"a bitmap", {{"Preview", PreviewStream(64, bitmap)}}, 3},
        {"a bad PNG of one whole block",
         {{"PreviewPNG", CByteArray(10000)}, {"Preview", PreviewStream(64, bitmap)}},
         3},
        {"length 0", {{"Preview", PreviewStream(0, bitmap)}}, 0},
        {"a length that cuts the pixels", {{"Preview", PreviewStream(63, bitmap)}}, 0},
        {"a length beyond the stream", {{"Preview", PreviewStream(0xFFFFFFFF, bitmap)}}, 0},
        {"half a length", {{"Preview", {1, 0}}}, 0},
    };
    for (const auto& [name, streams, width] : cases) {
        EBitmap preview;
        EXPECT_EQ(LoadPreview(Pack("{}", streams), preview), width > 0) << name;
        EXPECT_EQ(preview.GetWidth(), width) << name;
    }
    EXPECT_THAT(viewer.messages, testing::IsEmpty());
}
