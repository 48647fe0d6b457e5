/*
 * Writes zip files in memory, reads them back and damages them. FileWith gives a new file made of
 * the old streams and the given ones, and the tests open that file as another ZipFile. Truncated
 * and altered files may fail with a CFileException or lose a stream, but a stream that is read has
 * to hold its original bytes.
 */
#include "standin/reader/zip_file.h"

#include "tests/support/folders.h"

#include <gmock/gmock.h>

using standin::ZipFile;

namespace {

const standin::Streams kStreams = {
    {"a/empty", {}}, {"a/text", Bytes(std::string(300, 'x'))}, {"b", Bytes("b")}};

// Damage may be refused, and may hide a stream. It must never give other bytes.
void ExpectRightOrNothing(const CByteArray& file)
{
    try {
        ZipFile zip(file);
        // A stream that is not found falls back to the expected bytes and so passes; only other
        // content fails.
        for (const auto& [path, bytes] : kStreams)
            EXPECT_EQ(zip.ReadStream(path).value_or(bytes), bytes);
    } catch (const CFileException&) {
        SUCCEED();
    }
}

} // namespace

TEST(ZipFileTest, WritingReplacesAddsAndKeeps)
{
    const ZipFile before(*ZipFile().FileWith(kStreams));
    ZipFile after(*before.FileWith({{"b", Bytes("new")}, {"c/d", Bytes("d")}}));

    EXPECT_EQ(after.ReadStream("a/empty"), CByteArray());
    EXPECT_EQ(after.ReadStream("a/text"), kStreams.at("a/text"));
    EXPECT_EQ(after.ReadStream("b"), Bytes("new"));
    // "a" is only the folder part of "a/empty" and "a/text", so there is no stream of that name.
    EXPECT_EQ(after.ReadStream("a"), std::nullopt);
    EXPECT_TRUE(after.HasStorage("c"));
    EXPECT_FALSE(after.HasStorage("b"));
}

TEST(ZipFileTest, NoCutAndNoChangedByteGivesWrongContent)
{
    const CByteArray file = *ZipFile().FileWith(kStreams);
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_THROW(ZipFile(CByteArray(file.data(), file.data() + i)), CFileException) << i;
        // These flip the lowest bit, the highest bit and all bits of the byte.
        for (const std::uint8_t change : {0x01, 0x80, 0xFF}) {
            CByteArray damaged = file;
            damaged[i] ^= change;
            ExpectRightOrNothing(damaged);
        }
    }
}

TEST(ZipFileTest, PlausibleButHugeSizeIsRefusedUnread)
{
    CByteArray noise(1 << 20);
    std::uint32_t state = 1;
    // Noise hardly compresses, so about 1 MiB of packed data remains. Deflate can expand data
    // about a thousandfold, so a claim of 768 MiB cannot be ruled out by the ratio alone.
    for (std::uint8_t& byte : noise)
        byte = static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    CByteArray file = *ZipFile().FileWith({{"a", noise}});

    // The file ends with a directory entry of 46 bytes plus the one-letter name, then the end
    // record of 22 bytes. The unpacked size is at bytes 24 to 27 of the entry, lowest byte first.
    const std::size_t directory = file.size() - 22 - (46 + 1);
    file[directory + 27] = 0x30; // The top byte of the size: 768 MiB.
    EXPECT_THROW(ZipFile(file).ReadStream("a"), standin::StreamTooLargeError);
}
