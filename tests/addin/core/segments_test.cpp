/*
 * Tests the add-in's segment functions on the fixture's scene tree. Most tests write through these
 * functions, then read back through them or straight from the tree's attributes. Scopes open a
 * segment and close it at their end, but the segment itself stays.
 */
#include "addin/core/segments.h"

#include "addin/core/graphics.h"
#include "addin/core/record_numbers.h"
#include "addin/core/transforms.h"
#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::EndsWith;

using SegmentsTest = SceneTest;

TEST_F(SegmentsTest, PathOfKeyZeroIsTheOpenSegment)
{
    // The temporary scope closes at the end of this statement, so only the key is left and "first"
    // is no longer open when its path is asked for.
    const SceneKey first = SegmentScope("first").Key();
    const SegmentScope second("second/inner");

    EXPECT_THAT(SegGetPath(0).GetAsUTF8(), EndsWith("/model/second/inner"));
    EXPECT_THAT(SegGetPath(first).GetAsUTF8(), EndsWith("/model/first"));
}

TEST_F(SegmentsTest, PatternsFindSegmentsWithoutCreatingThem)
{
    for (const char* name : {"sheet0", "Sheet1", "view0"})
        const SegmentScope segment(name);

    // Matching ignores case: the pattern finds both sheet0 and Sheet1.
    EXPECT_TRUE(SegIsPresent("SHEET*"));
    EXPECT_FALSE(SegIsPresent("config*"));
    EXPECT_FALSE(SegIsPresent("config0"));
    EXPECT_THAT(FindSegments("sheet*"), ElementsAre(EndsWith("/sheet0"), EndsWith("/Sheet1")));
    // Still the three from the loop; a lookup that created config0 would make it four.
    EXPECT_EQ(FindContents(".", "segment").size(), 3U);
}

TEST_F(SegmentsTest, OptionValuesPassUntouched)
{
    // The value holds a comma, an equals sign and back quotes, which could be taken for option
    // syntax. If it were split, "b" would turn up as an option of its own.
    SegSetOption("Config Name", "a, b = `c`");

    EXPECT_EQ(SegGetOption("config name"), "a, b = `c`");
    EXPECT_EQ(SegGetOption("b"), "");
}

TEST_F(SegmentsTest, ColourHasRedInItsLowByte)
{
    // The low byte 0x20 is 32, and 32 / 255 gives red 0.125490; 0x40 gives green and 0x80 blue.
    // The top byte doesn't show in the result.
    SegSetColor(0xFF804020);

    EXPECT_THAT(Texts(".", standin::Attribute::Color), ElementsAre("r=0.125490 g=0.250980 b=0.501961"));
}

TEST_F(SegmentsTest, ScaleGoesIntoTheHomogeneousCorner)
{
    // With scale 2 the corner becomes 1 / 2 = 0.5 and the translation 2, 4, 6 becomes 1, 2, 3,
    // while the rotation stays as it is.
    mgXform_c transform{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {2, 4, 6}, 2};
    SegApplyXform(transform);
    EXPECT_THAT(*SegmentAt(".").matrix, MatrixNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 0.5}));

    // A scale of 0 can't be divided by and counts as 1, so the translation stays 2, 4, 6.
    transform.scale = 0;
    EXPECT_THAT(XformToMatrix(transform), MatrixNear({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 4, 6, 1}));
}

TEST_F(SegmentsTest, ScopeThatCannotCloseLetsAnEarlierExceptionThrough)
{
    CloseModel();
    const auto closeTwice = [&](bool fail) {
        const SegmentScope model(document.model.key);
        SegClose();
        if (fail)
            throw CInvalidArgException("first");
    };

    // An exception leaving a destructor during unwinding would end the program, so the scope must
    // keep its own failure quiet here. With no other exception under way, it has to report it.
    EXPECT_THROW(closeTwice(true), CInvalidArgException);
    EXPECT_THROW(closeTwice(false), standin::GraphicsError);
}

TEST_F(SegmentsTest, RecordsAreNumberedAfreshInEachImport)
{
    const int records[2] = {};
    // Null is always 0. Others are numbered in the order in which they are first asked for, not by
    // position, and keep their number.
    EXPECT_EQ(RecordNumber(nullptr), 0);
    EXPECT_EQ(RecordNumber(&records[1]), 1);
    EXPECT_EQ(RecordNumber(&records[0]), 2);
    EXPECT_EQ(RecordNumber(&records[1]), 1);

    const ImportStateScope nextImport;
    EXPECT_EQ(RecordNumber(&records[0]), 1);
}
