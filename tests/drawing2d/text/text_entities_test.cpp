/*
 * Checks where texts and symbols land in the scene tree, and with which matrix and font options,
 * in 2D and in 3D. Draw and DrawItem run one entity inside a case segment and return the path of
 * the font's segment; a symbol, or a text placed in 3D, lies one level deeper, so tests apply
 * Newest once more. The drawing functions take their mode, font and model placement from
 * g_textState, which a test has to set before it draws. Expected numbers follow from the font
 * height of 3 that TextTest gives.
 */
#include "drawing2d/text/text_entities.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "tests/drawing2d/text/text_test.h"

#include <numbers>

using standin::Attribute;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
// The fixture's font is 3 high, which makes this 0.87. Tests multiply it by the scale of the text,
// and it has to change along with that font.
constexpr double kDescent = 0.29 * 3;

// Takes y to z, and z to -y.
mgXform_c Upright() { return mg_RotateXform(kQuarterTurn, {1, 0, 0}); }

} // namespace

class TextEntityTest : public TextTest {
protected:
    // Each draws below a segment of its own, and returns the path of the font's segment there.

    std::string Draw(TextRecord record, bool fromViewBucket = false, bool notesOn = false)
    {
        // The number keeps several calls in one test apart and makes this segment the newest child
        // of ".", where the innermost Newest looks for it.
        const SegmentScope segment("case" + std::to_string(++m_cases));
        DrawTextEntity(record, fromViewBucket, notesOn, kNoKey);
        return Newest(Newest(Newest(".")));
    }

    std::string DrawItem(SymbolItemRecord record, bool expectFound = true)
    {
        const SegmentScope segment("case" + std::to_string(++m_cases));
        // Newest needs a child at each level, so a symbol that is not found has to leave the
        // font's segment behind as well.
        EXPECT_EQ(DrawSymbolItem(record), expectFound);
        return Newest(Newest(Newest(".")));
    }

    // Looks at the first piece of geometry only. With none there, at(0) throws and the test fails.
    std::vector<float> PositionIn(const std::string& path) { return GeometryIn(path).at(0).points; }

private:
    int m_cases = 0;
};

TEST_F(TextEntityTest, TextIn2DIsScaledTurnedAndLiftedToItsBaseline)
{
    // The quarter turn points the text's up direction to -x, so the lift to the baseline goes that
    // way: 10 - 2 * 0.87 = 8.26. The size follows the scale too, 2 * 3 = 6. The upright plane
    // leaves no trace in 2D: y and z stay as given.
    const std::string style = Draw({{10, 20, 5}, Upright(), kQuarterTurn, {1}, 2, L"50%"});

    EXPECT_THAT(PositionIn(style), At(10 - 2 * kDescent, 20, 5));
    EXPECT_EQ(Details(GeometryIn(style).at(0)).text, "50%");
    EXPECT_EQ(Details(GeometryIn(style).at(0)).angle, kQuarterTurn);
    EXPECT_EQ(DrawnWith(TextKey(style, "50%"), Attribute::TextFont, "size"), "6.000000 wsu");
    EXPECT_THAT(ChildNames(style), IsEmpty());
}

TEST_F(TextEntityTest, DepthIsDroppedInViewsAndReplacedForNotes)
{
    g_textState.depthOffset = -7;
    const TextRecord text{.position = {0, 0, 5}, .text = L"a"};

    // The flags are fromViewBucket and notesOn. Outside a view the record's depth of 5 stays;
    // inside one it becomes 0, or depthOffset when notes are on.
    EXPECT_EQ(PositionIn(Draw(text, false, true))[2], 5);
    EXPECT_EQ(PositionIn(Draw(text, true, false))[2], 0);
    EXPECT_EQ(PositionIn(Draw(text, true, true))[2], -7);
    // A depth as large as 1001 gives 0 even outside a view.
    EXPECT_EQ(PositionIn(Draw({.position = {0, 0, 1001}, .text = L"a"}))[2], 0);
}

TEST_F(TextEntityTest, TextBetweenAsterisksTellsItsOffset)
{
    const std::string style = Draw({.text = L"*12*"});
    // The offset told is the lift to the baseline, 0.29 * 3 = 0.87 along y at a scale of 1.
    EXPECT_EQ(Option(style, "xOff"), "0.000000");
    EXPECT_EQ(Option(style, "yOff"), "0.870000");
    EXPECT_EQ(Option(style, "zOff"), "0.000000");

    // A lone asterisk is the first and the last character at once, yet does not count as a pair.
    for (const wchar_t* text : {L"*", L"*12", L"12*", L""})
        EXPECT_EQ(Option(Draw({.text = text}), "yOff"), "");
}

TEST_F(TextEntityTest, TextIn3DIsTurnedIntoItsPlaneAndStaysAtItsPoint)
{
    g_textState.is3DText = true;
    const std::string text = Newest(Draw({{10, 20, 30}, Upright(), kQuarterTurn, {}, 1, L"a"}));

    EXPECT_THAT(text, testing::HasSubstr("/text3D"));
    // The rows are the images of the axes. The quarter turn takes x to y and Upright takes that to
    // z, hence (0, 0, 1) in the first row.
    EXPECT_THAT(*SegmentAt(text).matrix, MatrixNear({0, 0, 1, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1}));
    // The point is stored in the turned axes, and the matrix brings it back: 30 * (0, 0, 1) - 9.13
    // * (-1, 0, 0) - 20 * (0, -1, 0) = (9.13, 20, 30), the record's point moved by the descent
    // alone.
    EXPECT_THAT(PositionIn(text), At(30, -(10 - kDescent), -20));
}

TEST_F(TextEntityTest, TextIn3DWithoutAPlaneUndoesTheModelsPlacementUnlessItIsTurned)
{
    g_textState.is3DText = true;
    g_textState.transform = Upright();
    const std::string text = Newest(Draw({.position = {1, 2, 3}, .text = L"a"}));

    // This is the inverse of Upright, so the two turns cancel.
    EXPECT_THAT(*SegmentAt(text).matrix, MatrixNear({1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
    // Through the matrix, (1, -2.13, 2) becomes (1, 2, 2.13): the record's point with the descent
    // taken off z.
    EXPECT_THAT(PositionIn(text), At(1, -(3 - kDescent), 2));
    // With an angle of its own the text gets no segment below the font's, although 3D is still on.
    EXPECT_THAT(ChildNames(Draw({.angle = 1, .text = L"a"})), IsEmpty());
}

TEST_F(TextEntityTest, GivenSegmentAndTheLastNotesLinkAreUsed)
{
    const HyperlinkRecord link{L"https://example.com"};
    // The state keeps an address, so the link has to outlive the drawing.
    g_textState.hyperlink = &link;
    TextRecord text{.text = L"a"};
    DrawTextEntity(text, false, false, SegmentScope("elsewhere").Key());

    EXPECT_THAT(ChildNames("."), ElementsAre("elsewhere"));
    const std::string linked = Newest("elsewhere") + "/hyperlink1";
    EXPECT_EQ(GeometryIn(linked).size(), 1U);
    EXPECT_EQ(Option(linked, "URLLink"), "https://example.com");
}

TEST_F(TextEntityTest, TextsAndSymbolsOfOneStyleKeepTheirOwnSizes)
{
    const SceneKey given = SegmentScope("given").Key();
    // The texts and the symbol share one font, so a size left behind by one would show in the
    // next. The order matters for the symbol: its words get 0.8 of the height of the text drawn
    // last, here 0.8 * 3 = 2.4.
    TextRecord first{.text = L"first"};
    DrawTextEntity(first, false, false, kNoKey);
    SymbolItemRecord unknown{.size = 1, .categoryName = L"T", .symbolName = L"none"};
    SymbolItemRecord words{.size = 1, .categoryName = L"T", .symbolName = L"WORDS"};
    DrawSymbolItem(unknown);
    DrawSymbolItem(words);
    TextRecord twice{.scale = 2, .text = L"twice"};
    DrawTextEntity(twice, false, false, kNoKey);
    TextRecord givenFirst{.text = L"given first"};
    TextRecord givenTwice{.scale = 2, .text = L"given twice"};
    DrawTextEntity(givenFirst, false, false, given);
    DrawTextEntity(givenTwice, false, false, given);

    const auto sizeOf = [&](const char* text) {
        return DrawnWith(TextKey(".", text), Attribute::TextFont, "size");
    };
    EXPECT_EQ(sizeOf("first"), "3.000000 wsu");
    EXPECT_EQ(sizeOf("Ra"), "2.400000 wsu");
    EXPECT_EQ(sizeOf("twice"), "6.000000 wsu");
    EXPECT_EQ(sizeOf("given first"), "3.000000 wsu");
    EXPECT_EQ(sizeOf("given twice"), "6.000000 wsu");
}

TEST_F(TextEntityTest, TextOfANotesAreaHasA2DFontAndIsPlacedIn3D)
{
    const auto setOptions = [](const std::string& path, const char* options) {
        const SegmentScope segment(path);
        Graphics().SetUserOptions(options);
    };
    setOptions("annotviews/anvw_0", "annot_view_id=1, notesarea=0");
    setOptions("annotviews/anvw_1", "annot_view_id=2, notesarea=1");
    // This notes area has no id, and must not be matched by an annotation whose id is 0 or absent.
    setOptions("annotviews/anvw_2", "notesarea=1");
    g_textState.is3DText = true;

    // Each row holds a path, its options and the expected font option. Only the first both lies
    // below dim_annot and has the id of a notes area; the last two have that id in other places.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"config0/2dmodel/dim_annot/annot1", "annot_view_id=2", "off"},
        {"config0/2dmodel/dim_annot/annot2", "annot_view_id=1", "on"},
        {"config0/2dmodel/dim_annot/annot3", "annot_view_id=0", "on"},
        {"config0/2dmodel/dim_annot/annot4", "", "on"},
        {"config0/2dmodel/layer-1", "annot_view_id=2", "on"},
        {"sheet0/annot1", "annot_view_id=2", "on"},
    };
    for (const auto& [annotation, options, transforms] : cases) {
        setOptions(annotation, options);
        const SegmentScope layer(annotation + "/Layer0");
        TextRecord text{.text = L"a"};
        DrawTextEntity(text, false, false, layer.Key());

        EXPECT_EQ(DrawnWith(TextKey(annotation, "a"), Attribute::TextFont, "transforms"), transforms)
            << annotation;
        EXPECT_THAT(ChildNames(Newest(annotation + "/Layer0")), ElementsAre(StartsWith("text3D")));
    }
    // The search for a view must not add segments at the top of the tree.
    EXPECT_THAT(ChildNames("."), ElementsAre("annotviews", "config0", "sheet0"));
}

TEST_F(TextEntityTest, TwoDFontOfANotesAreaStaysWithItsText)
{
    for (const auto& [path, options] : {std::pair{"annotviews/anvw_0", "annot_view_id=2, notesarea=1"},
                                        std::pair{"config0/2dmodel/dim_annot/annot1", "annot_view_id=2"}}) {
        const SegmentScope segment(path);
        Graphics().SetUserOptions(options);
    }
    g_textState.is3DText = true;
    const SegmentScope layer("config0/2dmodel/dim_annot/annot1/Layer0");
    SymbolItemRecord words{.size = 1, .categoryName = L"T", .symbolName = L"WORDS"};
    // The symbol goes into the same layer with the same font, yet its words need the opposite
    // option, so the two cannot share one set of font options.
    DrawSymbolItem(words);
    TextRecord text{.text = L"flat"};
    DrawTextEntity(text, false, false, kNoKey);

    EXPECT_EQ(DrawnWith(TextKey(".", "flat"), Attribute::TextFont, "transforms"), "off");
    EXPECT_EQ(DrawnWith(TextKey(".", "Ra"), Attribute::TextFont, "transforms"), "on");
}

TEST_F(TextEntityTest, SymbolItemOfNegativeSizeIsFlippedInsideItsSquare)
{
    const std::string symbol = Newest(DrawItem({{10, 20, 2000}, Upright(), 0, -2, L"T", L"BAR"}));

    // A symbol takes 0.8 of its size and starts 0.1 of it inwards: 0.8 * 2 = 1.6 and 0.1 * 2 =
    // 0.2. The negative size flips y and z, so a unit square covers x from 10.2 to 11.8 and y from
    // 19.8 down to 18.2. The depth of 2000 gives 0.
    EXPECT_THAT(*SegmentAt(symbol).matrix,
                MatrixNear({1.6F, 0, 0, 0, 0, -1.6F, 0, 0, 0, 0, -1.6F, 0, 10.2F, 19.8F, 0, 1}));
    EXPECT_THAT(PositionIn(symbol), Near({0, 0, 0, 2, 1, 0}));
}

TEST_F(TextEntityTest, SymbolItemTakesItsFontSizeFromTheLastText)
{
    const SymbolItemRecord symbol{.size = 1, .categoryName = L"T", .symbolName = L"BAR"};
    // Before any text there is no height to go by, and no size is set. After a text at half scale
    // it is 0.8 * 0.5 * 3 = 1.2; the symbol's own size plays no part.
    EXPECT_THAT(FontOf(DrawItem(symbol)), Not(Contains(StartsWith("size"))));
    Draw({.scale = 0.5, .text = L"a"});
    EXPECT_THAT(FontOf(DrawItem(symbol)), Contains("size=1.200000 wsu"));
}

TEST_F(TextEntityTest, UnknownSymbolDrawsNothing)
{
    // Names are matched with their case, and BAR is known in category T only.
    DrawItem({.size = 1, .categoryName = L"T", .symbolName = L"bar"}, false);
    DrawItem({.size = 1, .categoryName = L"U", .symbolName = L"BAR"}, false);
    EXPECT_THAT(GeometryIn("."), IsEmpty());
}

TEST_F(TextEntityTest, SymbolIn3DIsTurnedLikeTheTextBesideIt)
{
    g_textState.is3DText = true;
    for (const double fontAngle : {0.0, kQuarterTurn}) {
        // The state points to this record, so no further SetFont is needed. Both font angles must
        // give the same matrix, since the item's own angle is what turns it.
        font.angle = fontAngle;
        const std::string symbol = Newest(DrawItem({{}, Upright(), kQuarterTurn, 2.5, L"T", L"BAR"}));

        // A size of 2.5 gives a scale of 2 and an offset of (0.25, 0.25, 0), which the turn and
        // the plane take to (-0.25, 0, 0.25).
        EXPECT_THAT(*SegmentAt(symbol).matrix,
                    MatrixNear({0, 0, 2, 0, -2, 0, 0, 0, 0, -2, 0, 0, -0.25, 0, 0.25, 1}));
        EXPECT_THAT(Texts(symbol, Attribute::RenderingOptions), ElementsAre("no attribute lock"));
    }
}

TEST_F(TextEntityTest, SymbolIn3DStandsAtItsPenWhereverItsPlaneLies)
{
    g_textState.is3DText = true;
    mgXform_c moved = Upright();
    // Of the plane only the turn may act. Its translation must not reach the result, nor may that
    // of the model's placement below.
    moved.translation = {5, 6, 7};
    const std::string onPlane = Newest(DrawItem({{1, 2, 3}, moved, 0, 2.5, L"T", L"BAR"}));
    g_textState.transform = mg_TranslateXform({5, 6, 7});
    const std::string inModel =
        Newest(DrawItem({.position = {1, 2, 3}, .size = 2.5, .categoryName = L"T", .symbolName = L"BAR"}));

    // Upright takes the offset (0.25, 0.25, 0) to (0.25, 0, 0.25).
    EXPECT_THAT(*SegmentAt(onPlane).matrix,
                MatrixNear({2, 0, 0, 0, 0, 0, 2, 0, 0, -2, 0, 0, 1.25F, 2, 3.25F, 1}));
    EXPECT_THAT(*SegmentAt(inModel).matrix,
                MatrixNear({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1.25F, 2.25F, 3, 1}));
}

TEST_F(TextEntityTest, WordsOfASymbolUndoItsScaleIn3DOnly)
{
    const SymbolItemRecord words{.size = 5, .categoryName = L"T", .symbolName = L"WORDS"};
    g_textState.is3DText = true;
    const std::string in3D = Newest(DrawItem(words)) + "/text";
    g_textState.is3DText = false;
    const std::string in2D = Newest(DrawItem(words)) + "/text";

    // The symbol's scale is 0.8 * 5 = 4, and 0.25 undoes it for the height of the words. Their
    // places are multiplied to make up for it: Rz at (2, 0.5) is stored at (8, 2).
    EXPECT_THAT(*SegmentAt(in3D).matrix,
                MatrixNear({0.25, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 1}));
    EXPECT_THAT(GeometryIn(in3D).at(1).points, At(8, 2));
    EXPECT_FALSE(SegmentAt(in2D).matrix);
    EXPECT_THAT(GeometryIn(in2D).at(1).points, At(2, 0.5));
    EXPECT_THAT(Texts(in2D, Attribute::TextAlignment), ElementsAre("**"));
}

TEST_F(TextEntityTest, WordsOfASymbolFollowATurnedFontIn2D)
{
    const auto follows = [&](const wchar_t* name) {
        const std::string symbol = Newest(DrawItem({.size = 1, .categoryName = L"T", .symbolName = name}));
        // The test for a path comes first and keeps at(0) from throwing where no path is set.
        return !Texts(symbol, Attribute::TextPath).empty() &&
               FontOf(symbol).at(0) == "rotation = follow path";
    };
    // A turn of 0.001 is too small to count, while -0.5 counts despite its sign. BAR has no words
    // to turn.
    font.angle = 0.001;
    EXPECT_FALSE(follows(L"WORDS"));
    font.angle = -0.5;
    EXPECT_TRUE(follows(L"WORDS"));
    EXPECT_FALSE(follows(L"BAR"));
}
