/*
 * Checks text conversion between UTF-8 and wide characters, the clamping of positions, and
 * printf-like formatting that raises when an argument is missing.
 */
#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"
#include "tests/support/scene_test.h"

TEST(EStringTest, Utf8RoundTripsAndMalformedBytesAreReplaced)
{
    EXPECT_EQ(EString("aé図\U0001F529").GetAsWide(), L"aé図\U0001F529");
    EXPECT_EQ(EString(L"aé図\U0001F529").GetAsUTF8(), "aé図\U0001F529");
    // In turn, a lone continuation byte, a cut sequence, an overlong form and a surrogate.
    for (const char* malformed : {"\x80", "\xE5\x9B", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_TRUE(EString(malformed).GetAsUTF8().starts_with("\uFFFD"));
}

TEST(EStringTest, PositionsBeyondTheTextAreClamped)
{
    const EString text = "abc";

    // The four parts are empty, abc, empty and bc.
    EXPECT_EQ(text.Left(-1) + text.Right(9) + text.Mid(4) + text.Mid(1, 9), "abcbc");
    EXPECT_EQ(text.Find("a", 9), -1);
}

TEST(FormatTest, FollowsPrintfAndRaisesOnAMismatch)
{
    EXPECT_EQ(LoadEString("%d %u %f %lf %s 100%%", -3, 4000000000U, 0.5, 1e6, L"é"),
              "-3 4000000000 0.500000 1000000.000000 é 100%");
    // A percent sign inside an argument is not read as a format.
    EXPECT_EQ(LoadEString("%s", "%d"), "%d");
    EXPECT_THROW(LoadEString("%d %s", 1), CInvalidArgException);
}
