/*
 * Builds a small metafile in memory, spoils one thing at a time and checks that IsPlayableMetaFile
 * refuses each result. Made appends the records in a fixed order and then lets a change overwrite,
 * add or drop words; Bytes turns the words into a file and fills in the header's byte count last.
 * The changes address words by absolute index, so the position constants hold only while the
 * records in Made keep their order and length.
 */
#include "standin/reader/metafile_check.h"

#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using standin::IsPlayableMetaFile;

namespace {

// The type number that opens each record. The enum is unscoped so that a value can be stored as a
// plain word. TextOut is there only to be refused in the place of Polygon.
enum Record : std::uint32_t {
    Header = 1,
    Polygon = 3,
    PolyPolygon = 8,
    End = 14,
    SaveState = 33,
    Select = 37,
    Brush = 39,
    Delete = 40,
    TextOut = 84,
};
constexpr std::uint32_t kSignature = 0x464D4520;
// The high bit marks a stock object, which has no entry in the metafile's own table and so needs
// no record that creates it.
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::size_t kByteCountAt = 12;

/// A metafile of words, with a table of two objects, that draws a square and a pair of triangles.
struct Picture {
    std::vector<std::uint32_t> words;

    // A record is its type, its size in bytes and its fields. The size counts the two leading
    // words too: the three fields of End give 8 + 4 * 3 = 20.
    void Add(std::uint32_t type, std::vector<std::uint32_t> fields)
    {
        words.insert(words.end(), {type, static_cast<std::uint32_t>(8 + 4 * fields.size())});
        words.insert(words.end(), fields.begin(), fields.end());
    }

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint32_t> whole = words;
        // The count is taken from the words as they are after the change, so a case without an end
        // is not refused merely for a stale length. The good picture has 79 words, which makes 316
        // bytes.
        whole[kByteCountAt] = static_cast<std::uint32_t>(4 * whole.size());
        std::vector<std::uint8_t> bytes(4 * whole.size());
        std::memcpy(bytes.data(), whole.data(), bytes.size());
        return bytes;
    }
};

/// Each step changes the good picture; where it lands is given by the index of a word.
Picture Made(const std::function<void(Picture&)>& change = {})
{
    Picture picture;
    picture.Add(Header, {0, 0, 99, 99, 0, 0, 10000, 10000, kSignature, 0x10000,
                         0, 0, 2,  0,  0, 0, 100,   100,   100,        100});
    picture.Add(Select, {kNullPen});
    picture.Add(Brush, {1, 0, 0x302010, 0});
    picture.Add(Select, {1});
    picture.Add(Polygon, {0, 0, 9, 9, 4, 0, 0, 9, 0, 9, 9, 0, 9});
    // Two figures with six points in all, three in each; the counts come before the coordinates.
    picture.Add(PolyPolygon, {0, 0, 9, 9, 2, 6, 3, 3, 0, 0, 9, 0, 0, 9, 9, 9, 9, 0, 0, 9});
    picture.Add(Delete, {1});
    picture.Add(End, {0, 16, 20});
    // An empty std::function throws when it is called, and the default argument is one.
    if (change)
        change(picture);
    return picture;
}

// Word positions in the good picture.
constexpr std::size_t kFrameBottom = 9;
// The header takes words 0 to 21, the first Select 22 to 24 and the brush 25 to 30. The second
// Select starts at 31, and its object follows its type and size at 33.
constexpr std::size_t kSelectedObject = 33;
constexpr std::size_t kCreatedBrush = 27;
constexpr std::size_t kPolygonSize = 35;
constexpr std::size_t kPolygonPoints = 40;
constexpr std::size_t kFirstFigurePoints = 57;
constexpr std::size_t kDeletedObject = 73;
constexpr std::size_t kEndRecord = 74;

} // namespace

TEST(MetaFileCheckTest, PlaysOnlyRecordsThatHoldWhatTheyClaim)
{
    // Guards the position constants: a record that grew or shrank before the end would move it
    // away from word 74, and the changes would then hit other fields than their names say.
    ASSERT_EQ(Made().words[kEndRecord], End);
    // The unchanged picture has to play, or the refusals below would prove nothing about the
    // changes.
    ASSERT_TRUE(IsPlayableMetaFile(Made().Bytes()));

    // A point takes 8 bytes, so 0x20000004 points take 0x100000020 bytes, which in 32 bits is 32,
    // just what the four real points need. With 4 in the first figure, the figures claim 4 + 3 = 7
    // points out of 6. The table has two entries and entry 0 is the metafile itself, which leaves
    // 1 as the only valid index.
    const struct {
        const char* name;
        std::function<void(Picture&)> change;
    } cases[] = {
        {"more points than the polygon holds", [](Picture& p) { p.words[kPolygonPoints] = 0x40000006; }},
        {"a count whose bytes wrap round", [](Picture& p) { p.words[kPolygonPoints] = 0x20000004; }},
        {"figures that use more points than there are", [](Picture& p) { p.words[kFirstFigurePoints] = 4; }},
        {"a brush beyond the table", [](Picture& p) { p.words[kCreatedBrush] = 2; }},
        {"a brush in the metafile's own entry", [](Picture& p) { p.words[kCreatedBrush] = 0; }},
        {"an object beyond the table", [](Picture& p) { p.words[kSelectedObject] = 5; }},
        {"the metafile's own entry selected", [](Picture& p) { p.words[kSelectedObject] = 0; }},
        {"a stock object deleted", [](Picture& p) { p.words[kDeletedObject] = 0x80000000; }},
        {"an object deleted beyond the table", [](Picture& p) { p.words[kDeletedObject] = 0xFFFFFFFF; }},
        {"a size that is no whole number of words", [](Picture& p) { p.words[kPolygonSize] = 51; }},
        {"a size of nothing", [](Picture& p) { p.words[kPolygonSize] = 0; }},
        {"a record of another kind", [](Picture& p) { p.words[kPolygonSize - 1] = TextOut; }},
        {"a header that gives another length", [](Picture& p) { p.words.push_back(0); }},
        {"a frame a hundredth of a millimetre high", [](Picture& p) { p.words[kFrameBottom] = 1; }},
        {"a frame without height", [](Picture& p) { p.words[kFrameBottom] = 0; }},
        {"no end", [](Picture& p) { p.words.resize(kEndRecord); }},
        {"no end, after a record of eight bytes",
         [](Picture& p) {
             p.words.resize(kEndRecord);
             p.Add(SaveState, {});
         }},
        {"a second header", [](Picture& p) { p.words[kSelectedObject - 2] = Header; }},
    };
    for (const auto& [name, change] : cases) {
        const Picture picture = Made(change);
        EXPECT_FALSE(IsPlayableMetaFile(picture.Bytes())) << name;
    }
    EXPECT_FALSE(IsPlayableMetaFile({})) << "nothing";
    std::vector<std::uint8_t> headerCutShort = Made().Bytes();
    // The object count is in word 14, bytes 56 to 59, so a cut at 58 goes through the middle of
    // that word.
    headerCutShort.resize(58);
    EXPECT_FALSE(IsPlayableMetaFile(headerCutShort)) << "a header cut short in its count of objects";
    std::vector<std::uint8_t> afterTheEnd = Made().Bytes();
    // The file grows after Bytes has written the count, so the header still says 316 while there
    // are 324 bytes.
    afterTheEnd.resize(afterTheEnd.size() + 8);
    EXPECT_FALSE(IsPlayableMetaFile(afterTheEnd)) << "bytes after the end that the header does not count";
}
