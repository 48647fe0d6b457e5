/*
 * Checks the path of a note from its raw text to the scene: it is split into tokens, measured,
 * wrapped, placed by its anchor and drawn as texts and symbols. The tests call the single steps
 * directly or draw a whole block and look at the geometry. Font and line widths are kept in the
 * global g_textState, so a font must be set there before a block is measured or drawn to scale.
 */
#include "drawing2d/text/text_blocks.h"

#include "addin/core/scope_exit.h"
#include "drawing2d/text/text_entities.h"
#include "drawing2d/text/text_tokens.h"
#include "standin/utilities/ui_language.h"
#include "tests/drawing2d/text/text_test.h"

#include <numbers>

using standin::Attribute;
using standin::Geometry;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::StartsWith;

class TextBlockTest : public TextTest {
protected:
    /// The texts of a block that is drawn into an empty scene.
    std::vector<Geometry> Draw(TextBlockRecord record, const HyperlinkRecord* link = nullptr)
    {
        // Segments of an earlier call would otherwise add their texts to the result, since the
        // whole scene is searched below.
        for (const std::string& child : ChildNames("."))
            viewer.thread.kit.DeleteSegment(child);
        block = std::move(record);
        g_textState.SetFont(&font);
        DrawTextBlock(block, link);

        std::vector<Geometry> texts = GeometryIn(".");
        std::erase_if(texts, [](const Geometry& found) { return found.type != standin::GeometryType::Text; });
        return texts;
    }

    std::vector<std::string> Lines(TextBlockRecord record)
    {
        std::vector<std::string> lines;
        for (const Geometry& text : Draw(std::move(record)))
            lines.push_back(Details(text).text);
        return lines;
    }

    static EString Wrapped(EString text, double width)
    {
        WrapTextBlock(width, 0, text);
        return text;
    }

    TextBlockRecord block;
};

TEST_F(TextBlockTest, TokensAreRunsKnownKeysAndWholeLineBreaks)
{
    GetSymbolLibrary().Read("#T,\n*BAR,\n*BAR>X,\n*A>B,");
    // A key counts only if the library has it in the same case, and it ends at the first ">" that
    // completes a known key: "<T-BAR>X>" gives BAR although BAR>X exists, while "<T-A>B>" runs on
    // because there is no A. Only "\r\n" breaks a line, and the break token carries the text
    // before it.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"a<T-BAR>b", "text a|symbol <T-BAR>|text b|"},
        {L"a\r\n<T-BAR>\r\n", "break a|symbol <T-BAR>|break |"},
        {L"a\nb\rc", "text a\nb\rc|"},
        {L"1<2 <T-bar> <T-BAR", "text 1<2 <T-bar> <T-BAR|"},
        {L"<<T-A>B><T-BAR>X>", "text <|symbol <T-A>B>|symbol <T-BAR>|text X>|"},
    };
    for (const auto& [text, expected] : cases) {
        constexpr const char* kKinds[] = {"text ", "symbol ", "break "};
        EString tokens;
        for (std::wstring_view rest = text; !rest.empty();) {
            const TextToken token = NextTextToken(rest);
            tokens += EString(kKinds[static_cast<int>(token.kind)]) + token.text + "|";
        }
        EXPECT_EQ(tokens, expected);
    }
}

TEST_F(TextBlockTest, BlockIsAsWideAsItsWidestLineWithSymbolsAndDoubledPercent)
{
    // The trailing break adds a fourth width of 0 but no height, so the height is 3 lines of 4.
    // The symbol is 2 wide at a line height of 4, which adds 8. A percent sign is measured
    // doubled, as it is drawn.
    const TextSize size = g_textState.MeasureBlock("50%\r\n\r\nabc<T-BAR>\r\n", 0, true);

    EXPECT_THAT(g_textState.lineWidths, ElementsAre(Width("50%%"), 0, DoubleEq(Width("abc") + 2 * 4), 0));
    EXPECT_DOUBLE_EQ(size.width, Width("abc") + 2 * 4);
    EXPECT_EQ(size.height, 3 * 4);

    // With false the widths of the previous call are left alone, which is why there are still
    // four.
    EXPECT_EQ(g_textState.MeasureBlock("a\r\nb", 0.5, false).height, 1);
    EXPECT_EQ(g_textState.lineWidths.size(), 4U);
}

TEST_F(TextBlockTest, LinesBreakAfterTheLastSpaceThatFits)
{
    EXPECT_EQ(Wrapped("aaa bbb ccc", Width("aaa bbb ")), "aaa bbb \r\nccc");
    EXPECT_EQ(Wrapped("aaa bbb ccc", Width("aaa ")), "aaa \r\nbbb \r\nccc");
    // A word that is wider than the line gets a line of its own and is not cut.
    EXPECT_EQ(Wrapped("a bbbbbbbb c d", Width("a b c ")), "a \r\nbbbbbbbb \r\nc d");
    EXPECT_EQ(Wrapped("a b\r\nc d e", Width("c d ")), "a b\r\nc d \r\ne");
    // The key counts as the drawn symbol, 2 * 4, and not as its letters. The 0.01 allows for
    // rounding in the sum.
    EXPECT_EQ(Wrapped("a <T-BAR> b", Width("a  ") + 2 * 4 + 0.01), "a <T-BAR> \r\nb");
    EXPECT_EQ(Wrapped("unbroken", 0.1), "unbroken");
}

TEST_F(TextBlockTest, WideWordsAtTheStartLeaveNoEmptyLine)
{
    EXPECT_EQ(Wrapped("aaaa bbbb cccc", Width("a")), "aaaa \r\nbbbb \r\ncccc");
}

TEST_F(TextBlockTest, LinesOfAnyNumberOfWordsAreFilled)
{
    std::string line;
    for (int words = 1; words <= 20; ++words) {
        line += "a ";
        // The width is exactly that of the words, with their last space, so a rounding error that
        // grows with their number would move a break.
        EXPECT_EQ(Wrapped(line + line + "aa", Width(line.c_str())).GetAsUTF8(),
                  line + "\r\n" + line + "\r\naa");
    }
}

TEST_F(TextBlockTest, WrapWidthComesFromTheFontOrElseTheBox)
{
    TextBlockRecord note{.boxWidth = Width("aa bb "), .text = L"aa bb cc%"};
    EXPECT_THAT(Lines(note), ElementsAre("aa bb cc%%"));
    note.boxMode = 1;
    EXPECT_THAT(Lines(note), ElementsAre("aa bb ", "cc%%"));
    font.wrapWidth = Width("aa ");
    EXPECT_THAT(Lines(note), ElementsAre("aa ", "bb ", "cc%%"));
    // So small a width turns wrapping off, and the box is not used in its place even though
    // boxMode is still 1.
    font.wrapWidth = 1e-8;
    EXPECT_THAT(Lines(note), ElementsAre("aa bb cc%%"));
}

TEST_F(TextBlockTest, AnchorPlacesTheBlockAndAlignsItsLines)
{
    using enum TextAnchor;
    const double wide = Width("aaaa");
    const double narrow = Width("a");
    // Two lines of 4 each. From the top, the first baseline lies 4 - 3 / 3 down, and from elsewhere 3.
    const struct {
        // The block is 8 high with its anchor at y = 20. From the top the baseline is 20 - 3 = 17,
        // from the bottom 20 + 8 - 3 = 25, and from the center 20 + 4 - 3 = 21. Each line is
        // aligned by its own width. Kind 6 ignores the anchor and starts at the origin.
        TextAnchor kind;
        double firstX, secondX, y;
    } cases[] = {
        {TopLeft, 10, 10, 17},
        {BottomLeft, 10, 10, 25},
        {Center, 10 - wide / 2, 10 - narrow / 2, 21},
        {TopRight, 10 - wide, 10 - narrow, 17},
        {BottomRight, 10 - wide, 10 - narrow, 25},
        {TopCenter, 10 - wide / 2, 10 - narrow / 2, 17},
        {TextAnchor{6}, 0, 0, -3},
    };
    for (const auto& [kind, firstX, secondX, y] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto texts = Draw({.anchor = {10, 20, 0}, .anchorKind = kind, .text = L"aaaa\r\na"});
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_THAT(texts[0].points, At(firstX, y));
        EXPECT_THAT(texts[1].points, At(secondX, y - 4));
    }
}

TEST_F(TextBlockTest, FirstBaselineFollowsTheBlocksOwnHeightAndTheSpacing)
{
    using enum TextAnchor;
    font = {.height = 0.3, .faceName = L"Arial"};
    // With several lines, lineHeight is the height from which the spacing is derived: 0.8 over
    // three lines gives 0.8 / 2 = 0.4, and the baseline lies 0.4 - 0.1 = 0.3 down, where 0.1 is a
    // third of the font height. With a single line, the top anchors ignore it. From the bottom, 0
    // puts the baseline a third of the font height up, and 0.8 puts it at 0.8 - 0.3 = 0.5.
    const struct {
        TextAnchor kind;
        double lineHeight;
        const wchar_t* text;
        double y;
    } cases[] = {
        {TopLeft, 0, L"a", -(0.3 - 0.1)},
        {TopLeft, 0.8, L"a\r\nb\r\n ", -(0.8 / 2 - 0.1)},
        {TopLeft, 0.3, L"a\r\nb", -(0.3 - 0.1)},
        {TopLeft, 1, L"a", -(0.3 - 0.1)},
        {BottomLeft, 0, L"a", 0.1},
        {BottomRight, 0, L"a", 0.1},
        {BottomLeft, 0.8, L"a", 0.8 - 0.3},
        {Center, 0, L"a", 0.15 - 0.3},
    };
    for (const auto& [kind, lineHeight, text, y] : cases)
        EXPECT_NEAR(Draw({.lineHeight = lineHeight, .anchorKind = kind, .text = text}).at(0).points[1], y,
                    1e-6)
            << static_cast<int>(kind) << ", " << lineHeight;
}

TEST_F(TextBlockTest, TurnedNoteCarriesItsRunsAndSymbolAlongTheBaseline)
{
    font.angle = std::numbers::pi / 2;
    const auto texts = Draw({.flip = 1, .text = L"ab<T-BAR>c\r\nd"});
    const auto ab = static_cast<float>(Width("ab"));

    ASSERT_EQ(texts.size(), 3U);
    // After a quarter turn the lines advance in x, from 3 to 3 + 4 = 7, and the runs in y. The
    // symbol moves "c" on by its width 2 times the font height 3 times 1.1.
    EXPECT_THAT(texts[0].points, At(3, 0));
    EXPECT_THAT(texts[1].points, At(3, ab + 3 * 2 * 1.1));
    EXPECT_THAT(texts[2].points, At(7, 0));
    EXPECT_EQ(Details(texts[1]).angle, font.angle);
    // Three steps lead through the style and the font to the symbol's segment. Its matrix scales
    // by the font height 3 and moves the symbol to where "ab" ends.
    EXPECT_THAT(*SegmentAt(Newest(Newest(Newest(".")))).matrix,
                MatrixNear({0, 3, 0, 0, 3, 0, 0, 0, 0, 0, -3, 0, 3, ab, 0, 1}));
}

TEST_F(TextBlockTest, DepthBeyondAThousandIsDropped)
{
    EXPECT_EQ(Draw({.anchor = {0, 0, 1000}, .text = L"a"}).at(0).points[2], 1000);
    EXPECT_EQ(Draw({.anchor = {0, 0, 1000.5}, .text = L"a"}).at(0).points[2], 0);
}

TEST_F(TextBlockTest, LinkedNoteHasItsOwnSegmentBelowTheSharedStyle)
{
    // The address contains a comma, an equals sign and back quotes, and must still come back
    // unchanged from the segment's options.
    const HyperlinkRecord link{L"https://example.com/?a=1,b=`2`"};
    Draw({.text = L"see <T-BAR>"}, &link);
    TextBlockRecord plain{.text = L"plain"};
    DrawTextBlock(plain, nullptr);

    const std::string style = g_textState.BuildStyleKey().GetAsUTF8();
    const std::string fontName = g_textState.FontAttributes(1).Key().GetAsUTF8();
    const std::string fontSegment = style + "/" + fontName;
    ASSERT_THAT(ChildNames("."), ElementsAre(style));
    ASSERT_THAT(ChildNames(style), ElementsAre(fontName));
    ASSERT_THAT(ChildNames(fontSegment), ElementsAre("hyperlink1"));
    ASSERT_THAT(ChildNames(fontSegment + "/hyperlink1"), ElementsAre(StartsWith("symbol")));
    EXPECT_EQ(Option(fontSegment + "/hyperlink1", "URLLink"), EString(link.url));
    EXPECT_EQ(Option(Newest(fontSegment + "/hyperlink1"), "URLLink"), EString(link.url));
    EXPECT_EQ(Option(fontSegment, "URLLink"), "");
    // The one text here is the plain note, which must not inherit the link of the note before it.
    EXPECT_EQ(SegmentAt(fontSegment).geometry.size(), 1U);
}

TEST_F(TextBlockTest, TextsAfterANoteKeepTheNotesFontAndTheirOwn)
{
    Draw({.text = L"note"});
    TextRecord twice{.scale = 2, .text = L"twice"};
    DrawTextEntity(twice, false, false, kNoKey);
    // 0x040D is Hebrew. It stays in force to the end of the test, so the plain note shows that the
    // language alone does not change the font; the letters of the text matter too.
    const ScopedValue hebrew(standin::PretendedUiLanguage(), 0x040D);
    TextBlockRecord hebrewNote{.text = L"\u05D0"};
    DrawTextBlock(hebrewNote, nullptr);
    TextBlockRecord plainNote{.text = L"plain"};
    DrawTextBlock(plainNote, nullptr);

    EXPECT_EQ(DrawnWith(TextKey(".", "note"), Attribute::TextFont, "size"), "3.000000 wsu");
    EXPECT_EQ(DrawnWith(TextKey(".", "twice"), Attribute::TextFont, "size"), "6.000000 wsu");
    EXPECT_EQ(DrawnWith(TextKey(".", "\u05D0"), Attribute::TextFont, "name"), "Miriam-GDI-VECTOR");
    EXPECT_EQ(DrawnWith(TextKey(".", "plain"), Attribute::TextFont, "name"),
              DrawnWith(TextKey(".", "note"), Attribute::TextFont, "name"));
    EXPECT_THAT(ChildNames("."), ElementsAre(g_textState.BuildStyleKey().GetAsUTF8()));
}

TEST_F(TextBlockTest, NoteWithoutAFontIsDrawnAtItsAnchor)
{
    g_textState.Reset();
    // Without a font nothing can be measured: "a b" is not wrapped in spite of the narrow box, and
    // both lines land on the anchor itself.
    block = {.anchor = {1, 2, 0}, .boxMode = 1, .boxWidth = 1, .text = L"a b\r\nc"};
    DrawTextBlock(block, nullptr);

    EXPECT_THAT(GeometryIn("."),
                testing::AllOf(testing::SizeIs(2), testing::Each(Field(&Geometry::points, At(1, 2)))));
}
