/*
 * Checks how g_textState turns a font record into measures, a style key and the font options of a
 * segment, and how the face name is chosen. Most tests change the fixture's font in place, then
 * have AppliedFont set and apply it again, or call ApplyFont and read the options at ".". The
 * state holds pointers to the font, text block and link, so these have to live for as long as it
 * uses them.
 */
#include "drawing2d/text/text_state.h"

#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "drawing2d/style/text_attributes.h"
#include "platform/utilities/system.h"
#include "standin/utilities/ui_language.h"
#include "tests/drawing2d/text/text_test.h"
#include "tests/support/user_settings.h"

#include <numbers>

using standin::Attribute;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TextStateTest : public TextTest {
protected:
    std::vector<std::string> AppliedFont(double scale = 1)
    {
        const SegmentScope segment("");
        // SetFont derives height and directions from the record, so it has to run again after a
        // test has changed the font.
        g_textState.SetFont(&font);
        g_textState.ApplyFont(scale);
        return viewer.tree.GetSegment(segment.Key()).attributes[Attribute::TextFont];
    }

    /// A machine without Arial has a substitute for it.
    std::string ChosenName()
    {
        EString face;
        // The last argument receives the name of the face that was really chosen; the measured
        // size is not needed.
        MeasureTextExtent(&font, "X", 1, &face);
        return "name=" + face.GetAsUTF8();
    }
};

TEST_F(TextStateTest, FontSetsHeightAdvanceAndDirections)
{
    font.angle = std::numbers::pi / 2;
    ASSERT_TRUE(g_textState.SetFont(&font));

    EXPECT_EQ(g_textState.height, 3);
    // One line advances by height and spacing, 3 + 1. The quarter turn takes x to (0, 1) and y to
    // (-1, 0).
    EXPECT_EQ(g_textState.lineAdvance, 4);
    EXPECT_NEAR(g_textState.xDir.y, 1, 1e-12);
    EXPECT_NEAR(g_textState.yDir.x, -1, 1e-12);

    // A null font is refused and leaves the earlier height standing, but text then has no width.
    EXPECT_FALSE(g_textState.SetFont(nullptr));
    EXPECT_EQ(g_textState.height, 3);
    EXPECT_EQ(Width("text"), 0);
}

TEST_F(TextStateTest, PixelSizedFontGetsASpacingThatStaysOutOfItsKey)
{
    font = {.height = -1, .pixelSize = 10, .faceName = L"Arial"};
    g_textState.SetFont(&font);

    // The height of -1 gives way to the pixel size: 0.0254 * 10 / 96 is about 0.002646.
    EXPECT_DOUBLE_EQ(g_textState.height, 0.0254 * 10 / 96);
    // SetFont writes the spacing it finds into the record itself. The key must still say
    // ls0.000000, and -1 for the height, or one font would have two keys.
    EXPECT_GT(font.lineSpacing, 1e-4);
    EXPECT_EQ(g_textState.lineAdvance, g_textState.height + font.lineSpacing);
    EXPECT_EQ(
        g_textState.BuildStyleKey(),
        std::to_string(Utils::HashKey("s-1.000000ps10e0.000000ls0.000000e0tl0wf1.000000lw0.000000tfArial")));
}

TEST_F(TextStateTest, StyleKeyHashesTheFontAndTheBlock)
{
    // Within each record the numbers differ, so two swapped fields would change the hash. The
    // block's part follows the font's without a separator, TopRight counts as 3, and the percent
    // sign in the name is kept as it is.
    font = {0.5, 2, 0.25, 4, 5, 6, 7, 8, L"50% Grey"};
    const TextBlockRecord block{{}, 1, 2, TextAnchor::TopRight, 4, 5, 6, 7, L"not in the key"};
    g_textState.textBox = &block;

    EXPECT_EQ(
        g_textState.BuildStyleKey(),
        std::to_string(Utils::HashKey("s0.500000ps2e0.250000ls4.000000e5tl6wf7.000000lw8.000000tf50% Grey"
                                      "h1.000000a2.000000rp3i4tibs5tibw6.000000tibh7.000000")));
}

TEST_F(TextStateTest, MeasuringTakesTheWidestLineAndTheHeightOfOne)
{
    const TextSize size = MeasureTextExtent(&font, "ab\nabcdef\n\nabc", 6);

    // Width measures at the font's height of 3, so the longest line is twice as wide at 6. The
    // height is 6 plus the spacing of 1, however many lines there are.
    EXPECT_DOUBLE_EQ(size.width, 2 * Width("abcdef"));
    EXPECT_EQ(size.height, 7);
}

TEST_F(TextStateTest, MetricsCompleteTheRecordWithoutDividingByZero)
{
    // Empty metrics offer nothing but zeros to divide by. The width factor is still 1 after them,
    // and after metrics without internal leading.
    CompleteFontRecord(font, {}, 3);
    CompleteFontRecord(font, {.ascent = 1000, .descent = 300, .outlineAscent = 900}, 3);
    EXPECT_EQ(font.widthFactor, 1);
    CompleteFontRecord(font, {.ascent = 1000, .descent = 300, .internalLeading = 100}, 3);
    EXPECT_EQ(font.widthFactor, 0.75);
    // A spacing that the record already has is not overwritten.
    EXPECT_EQ(font.lineSpacing, 1);

    font = {.height = -1, .pixelSize = 10};
    CompleteFontRecord(font, {.ascent = 1000, .internalLeading = 150, .externalLeading = 50}, 2);
    // Without a spacing of its own the record gets one from the leadings: 2 * (150 + 50) / 1000 =
    // 0.4.
    EXPECT_DOUBLE_EQ(font.lineSpacing, 0.4);
}

TEST_F(TextStateTest, AppliedFontSetsSizeWidthNameAndSolidLines)
{
    // This is far enough from 1 to be written as a width scale, while the 1.000001 further down is
    // left out.
    font.widthFactor = 1.0001;
    g_textState.ApplyFont(0.5);

    EXPECT_THAT(FontOf("."), ElementsAre("size tolerance=0 pt", "size=1.500000 wsu", "width scale=1.000100",
                                         ChosenName() + "-GDI-VECTOR", "no transforms"));
    EXPECT_THAT(Texts(".", Attribute::TextAlignment), ElementsAre("."));
    EXPECT_THAT(Texts(".", Attribute::LinePattern), ElementsAre("----"));

    // Neither the height nor a pixel size gives a size here, so no size options appear. In 3D the
    // name also goes without the vector suffix.
    font = {.height = -1, .widthFactor = 1.000001, .faceName = L"Arial"};
    g_textState.is3DText = true;
    EXPECT_THAT(AppliedFont(), ElementsAre(ChosenName(), "transforms"));
}

TEST_F(TextStateTest, WithoutAFontOnlyTheLinesAreMadeSolid)
{
    g_textState.SetFont(nullptr);
    g_textState.ApplyFont(1);

    EXPECT_THAT(FontOf("."), IsEmpty());
    EXPECT_THAT(Texts(".", Attribute::EdgePattern), ElementsAre("----"));
}

TEST_F(TextStateTest, FaceFromADocumentCannotAddFontOptions)
{
    // The name holds a comma and what reads like a size option; no applied option may contain that
    // part.
    font.faceName = L"No Such Face, size=9 wsu";
    EXPECT_THAT(AppliedFont(), testing::Each(testing::Not(testing::HasSubstr("size=9"))));
}

TEST_F(TextStateTest, FontNameTellsWhenTextIsDrawnAsVectors)
{
    // The flags are bits: 2 underlines, 9 = 8 + 1 makes italic and bold, and the 4 within 15
    // strikes out. A flag of 16 asks for vectors without a style. TXT keeps its plain name only in
    // capitals and without flags.
    const struct {
        const char* face;
        std::uint32_t flags;
        bool is3D;
        const char* expected;
    } cases[] = {
        {"Arial", 9, false, "name=Arial-GDI-VECTOR-ITALIC-BOLD"},
        {"Arial", 2, true, "name=Arial-GDI-VECTOR-UNDERLINE"},
        {"Arial", 16, true, "name=Arial-GDI-VECTOR"},
        {"Roman Simplex", 0, false, "name=Roman Simplex"},
        {"TXT", 0, false, "name=TXT"},
        {"txt", 0, false, "name=txt-GDI-VECTOR"},
        {"TXT", 15, false, "name=TXT-GDI-VECTOR-ITALIC-UNDERLINE-BOLD-STRIKEOUT"},
        {"宋体", 0, true, "name=SimSun"},
    };
    for (const auto& [face, flags, is3D, expected] : cases) {
        // Options from the case before would otherwise remain in the segment and fail the exact
        // match.
        SegmentAt(".").attributes.clear();
        TextAttributes attributes;
        attributes.SetFontName(face, {flags}, is3D);
        attributes.Apply();
        EXPECT_THAT(FontOf("."), ElementsAre(expected, is3D ? "transforms" : "no transforms"));
    }
}

TEST_F(TextStateTest, TwoFacesAreNarrowedAsTheUserSetsIt)
{
    // No setting and a setting of 1 both mean 0.81, while 0 turns the narrowing off.
    EXPECT_EQ(NarrowFaceScale(std::nullopt), 0.81);
    EXPECT_EQ(NarrowFaceScale(1.0F), 0.81);
    EXPECT_EQ(NarrowFaceScale(0.0F), std::nullopt);

    SetUserSetting("Software\\Lumeno\\lm2020\\General", "ApplyWidthFactorForLevenimFont", "0.5");
    // For these two faces the user's 0.5 replaces the record's factor of 2. Once the font has a
    // pixel size, the record's own factor counts again.
    font.widthFactor = 2;
    for (const wchar_t* face : {L"Levenim MT", L"ISO-DE"}) {
        font.faceName = face;
        EXPECT_THAT(AppliedFont(), Contains("width scale=0.500000"));
    }
    font.pixelSize = 12;
    EXPECT_THAT(AppliedFont(), Contains("width scale=2.000000"));
}

TEST_F(TextStateTest, HebrewInterfaceDrawsNotesBeyondAsciiInItsOwnFont)
{
    TextBlockRecord block{.text = L"\u05D0"};
    g_textState.textBox = &block;
    EXPECT_THAT(AppliedFont(), Contains(ChosenName() + "-GDI-VECTOR"));
    EXPECT_EQ(GetDefaultUIFontName(), "");

    // Both conditions are needed: the language alone leaves plain text in the usual face, and so
    // did the Hebrew letter alone above. The scope puts the former language back at the end of the
    // test.
    const ScopedValue hebrew(standin::PretendedUiLanguage(), 0x040D);
    EXPECT_THAT(AppliedFont(), Contains("name=Miriam-GDI-VECTOR"));
    block.text = L"plain";
    EXPECT_THAT(AppliedFont(), Contains(ChosenName() + "-GDI-VECTOR"));
}

TEST(InterfaceFontTest, FollowsTheLanguage)
{
    // These are Windows language identifiers, in order simplified and traditional Chinese,
    // Japanese and Korean.
    EXPECT_EQ(UIFontOf(0x0804), "Simsun");
    EXPECT_EQ(UIFontOf(0x0404), "pmingliu");
    EXPECT_EQ(UIFontOf(0x0411), "MS UI Gothic");
    EXPECT_EQ(UIFontOf(0x0412), "Batang");
}

TEST_F(TextStateTest, ResetLetsGoOfTheRecordsAndKeepsWhatSpansWalks)
{
    const TextBlockRecord block;
    const HyperlinkRecord link;
    g_textState.textBox = &block;
    g_textState.hyperlink = &link;
    g_textState.transform.scale = 2;
    g_textState.is3DText = true;
    g_textState.depthOffset = 5;
    g_textState.lastTextHeight = 7;
    g_textState.Reset();

    EXPECT_FALSE(g_textState.font || g_textState.textBox || g_textState.hyperlink);
    EXPECT_EQ(g_textState.height, 0);
    EXPECT_TRUE(g_textState.transform.isIdentity());
    // What follows survives Reset: the height of the last text, for one, gives later symbols their
    // font size. A test that needs a wholly new state has to assign an empty one, as the fixture
    // does.
    EXPECT_TRUE(g_textState.is3DText);
    EXPECT_EQ(g_textState.depthOffset, 5);
    EXPECT_EQ(g_textState.lastTextHeight, 7);
}
