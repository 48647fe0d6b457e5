/*
 * Checks that compound files written by Structured Storage pass, and that files cut short or
 * holding circles, shared sectors or false sizes do not. The tests build a file in memory,
 * overwrite one number at a known offset or drop bytes at the end, and hand the result to the
 * check as a string stream.
 */
#include "safeguards/compound_file_check.h"

#include "standin/reader/compound_file.h"

#include <cstring>
#include <sstream>

#include <gmock/gmock.h>

namespace {

bool IsSound(const CByteArray& file)
{
    std::istringstream stream(std::string(file.begin(), file.end()));
    return IsSoundCompoundFile(stream);
}

std::uint32_t NumberAt(const CByteArray& file, std::size_t offset)
{
    std::uint32_t number = 0;
    std::memcpy(&number, &file.at(offset), sizeof number);
    return number;
}

} // namespace

// Streams below 4096 bytes go into the mini stream, so 4095 and 4096 lie on either side of that
// border. The header has room for 109 table sectors, which cover 109 * 128 * 512 = 7143424 bytes.
TEST(CompoundFileCheckTest, WhatStructuredStorageWritesIsSound)
{
    // Beyond 7 MB, the header no longer lists all the sectors of the table.
    for (const std::size_t size : {0, 1, 4095, 4096, 8000000})
        EXPECT_TRUE(IsSound(*standin::MakeCompoundFile({{"a/b", CByteArray(size)}, {"c", {}}}))) << size;
    EXPECT_TRUE(IsSound(*standin::MakeCompoundFile({})));
}

TEST(CompoundFileCheckTest, CutsCirclesAndSharedSectorsAreNot)
{
    const CByteArray file = *standin::MakeCompoundFile(
        {{"a", CByteArray(5000)}, {"b", CByteArray(5000)}, {"c", CByteArray(100)}});
    // The header takes the first 512 bytes, so sector n starts at (n + 1) * 512.
    const auto sectorNamedAt = [&](std::size_t offset) {
        return (NumberAt(file, offset) + std::size_t{1}) * 512;
    };
    const std::size_t table = sectorNamedAt(76);
    // Directory entries are 128 bytes long and the root comes first, so a is entry 1.
    const std::size_t a = sectorNamedAt(48) + 128, b = a + 128, c = b + 128;
    constexpr std::size_t kLeft = 68, kStart = 116, kSize = 120;
    const std::uint32_t startOfA = NumberAt(file, a + kStart);

    // 5000 bytes take ten sectors, or 5120 bytes, and 100 bytes take two mini sectors of 64, so
    // the sizes 5121 and 129 are one byte more than the chains hold.
    const std::tuple<const char*, std::size_t, std::uint32_t> changes[] = {
        {"a circular chain", table + std::size_t{4} * startOfA, startOfA},
        {"a circular mini chain", sectorNamedAt(60), 0},
        {"a chain that leaves the file", a + kStart, 100},
        {"shared sectors", b + kStart, startOfA},
        {"a stream longer than its chain", a + kSize, 5121},
        {"a mini stream longer than its chain", c + kSize, 129},
        {"a circular directory", a + kLeft, 1},
        {"a table that calls itself free", table + std::size_t{4} * NumberAt(file, 76), 0xFFFFFFFF},
        {"an endless list of table sectors", 72, 0xFFFFFFFF},
    };
    for (const auto& [name, offset, number] : changes) {
        CByteArray damaged = file;
        std::memcpy(&damaged.at(offset), &number, sizeof number);
        EXPECT_FALSE(IsSound(damaged)) << name;
    }
    for (std::size_t size = 0; size < file.size(); size += 512)
        EXPECT_FALSE(IsSound({file.data(), file.data() + size})) << size;
}

TEST(CompoundFileCheckTest, LastSectorMayLackItsPaddingButNoByteOfAStream)
{
    const CByteArray file = *standin::MakeCompoundFile({{"a", CByteArray(5000, 'x')}});
    // 5000 % 512 is 392, so the last sector ends in 120 bytes of padding.
    const std::uint8_t* const endOfStream = file.data() + file.size() - (512 - 5000 % 512);
    ASSERT_EQ(endOfStream[-1], 'x');

    EXPECT_TRUE(IsSound({file.data(), endOfStream}));
    EXPECT_FALSE(IsSound({file.data(), endOfStream - 1}));
}
