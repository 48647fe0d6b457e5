/*
 * Checks the reading of symbol files and the size and drawing of the elements in them. Read sorts
 * lines into categories (#), symbols (*) and elements (A), and the first tests look at the maps
 * that it fills. The later ones parse single element lines and draw them into a segment of the
 * scene, whose geometry shows which numbers were understood.
 */
#include "drawing2d/symbols/symbol_library.h"

#include "addin/core/segments.h"
#include "tests/support/scene_test.h"

#include <cmath>

using standin::Geometry;
using standin::GeometryType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

TEST(SymbolLibraryTest, ReadsHeadersWhateverTheLineEndsAndMarks)
{
    SymbolLibrary library;
    // The byte order mark, the note, blank lines and indents are skipped, and a description keeps
    // its later commas. "A,X 1" has an unknown kind: it adds no element, yet the file stays valid.
    // A symbol without a comma is described by its whole line. Reading ends at the \x1A, or else
    // "junk" would make the file invalid.
    EXPECT_TRUE(library.Read("\xEF\xBB\xBF; note\r\n\r\n  #GTOL,Form, and more \r\n*FLAT,Flatness\n"
                             "\tA,L 0,0,1,0\nA,X 1\n*BARE\n\x1A junk"));

    EXPECT_THAT(library.symbolsByKey, ElementsAre(Key(L"<GTOL-BARE>"), Key(L"<GTOL-FLAT>")));
    EXPECT_EQ(library.categories.at(L"GTOL")->description, "Form, and more");
    EXPECT_EQ(library.FindSymbol(L"GTOL", L"FLAT")->elements.size(), 1U);
    EXPECT_EQ(library.FindSymbol(L"GTOL", L"BARE")->description, "*BARE");
}

TEST(SymbolLibraryTest, FirstOfANameWinsAndStraysAreFiledNowhere)
{
    SymbolLibrary library;
    // The second X is dropped together with its element, which must not end up in the first X. The
    // second C is not merged into the first: its Y can be found by key, but not through the
    // category.
    EXPECT_TRUE(library.Read("A,L 0,0,1,1\n*STRAY,\nA,L 0,0,1,1\n"
                             "#C,first\n*X,first\n*X,second\nA,L 0,0,1,1\n"
                             "#C,second\n*X,third\n*Y,new"));

    EXPECT_THAT(library.symbolsByKey, ElementsAre(Key(L"<C-X>"), Key(L"<C-Y>")));
    EXPECT_EQ(library.symbolsByKey.at(L"<C-X>")->description, "first");
    EXPECT_THAT(library.FindSymbol(L"C", L"X")->elements, IsEmpty());
    EXPECT_EQ(library.FindSymbol(L"C", L"Y"), nullptr);
}

TEST(SymbolLibraryTest, UnknownLineMakesTheFileInvalidButReadingGoesOn)
{
    SymbolLibrary library;
    library.Read("#OLD,\n*X,");

    // The lower-case "a" makes the line unknown, although the kind after it may be in either case.
    // The symbols of the earlier Read are gone even though this one fails.
    EXPECT_FALSE(library.Read("#C,\na,L 0,0,1,1\n*X,"));
    EXPECT_THAT(library.symbolsByKey, ElementsAre(Key(L"<C-X>")));
    EXPECT_THAT(library.categories, ElementsAre(Key(L"C")));
}

TEST(SymbolLibraryTest, SizeReachesFromTheOrigin)
{
    // The size is that of a box that also holds the origin. The polygon runs from -3 to 2 in x,
    // which makes 5, and from 0 to 5 in y. An arc counts as its full circle, so radius 1 gives 2
    // by 2, and a text counts as 0.5 by 1 whatever its length.
    const std::tuple<std::string, double, double> cases[] = {
        {"", 0, 0},
        {"A,L 0,0,1,0", 1, 0},
        {"A,c 2,2,1", 3, 3},
        {"A,ARC 0,0,1,0,10", 2, 2},
        {"A,P 1,1,2,5,-3,1", 5, 5},
        {"A,T 2,0,long", 2.5, 1},
        {"A,L 1,1,2,1\nA,L -1,3,0,3", 3, 3},
    };
    for (const auto& [elements, width, height] : cases) {
        SymbolLibrary library;
        library.Read("#C,\n*X,\n" + elements);
        const SymbolSize size = library.FindSymbol(L"C", L"X")->GetSize();
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(width, height)) << elements;
    }
}

class SymbolElementTest : public SceneTest {
protected:
    /// Into a new segment "symbol".
    std::vector<Geometry> Draw(const EString& line)
    {
        if (Exists("symbol"))
            viewer.thread.kit.DeleteSegment("symbol");
        const SegmentScope segment("symbol");
        SymbolElement::Parse(line)->Draw();
        return GeometryIn("symbol");
    }
};

TEST_F(SymbolElementTest, EachKindDrawsItsShape)
{
    using enum GeometryType;
    constexpr float kRoot = 1.41421356F;
    // Arcs are given by their start, middle and end. From 270 to 90 degrees the arc passes through
    // 0, so its middle is (1 + 2, 0); from 0 to 90 the middle lies at 45 degrees, where both
    // coordinates are the root of 2.
    const std::tuple<const char*, const char*, GeometryType, std::vector<float>> cases[] = {
        {"A,LINE 1,2,3,4", "symbol", Line, {1, 2, 0, 3, 4, 0}},
        {"A,arc 1,0,2,270,90", "symbol", CircularArc, {1, -2, 0, 3, 0, 0, 1, 2, 0}},
        {"A,F 0,0,2,0,90", "symbol/filledwithedges", CircularWedge, {2, 0, 0, kRoot, kRoot, 0, 0, 2, 0}},
        {"A,S 0,0,2,0,90", "symbol/filledwithedges", CircularChord, {2, 0, 0, kRoot, kRoot, 0, 0, 2, 0}},
        {"A,P 0,0,1,0,0,1", "symbol/filled/edges_on", Polygon, {0, 0, 0, 1, 0, 0, 0, 1, 0}},
        {"A,T 0.5,2,Ra", "symbol/text", Text, {0.5, 2, 0}},
    };
    for (const auto& [line, path, type, points] : cases) {
        SCOPED_TRACE(line);
        const std::vector<Geometry> drawn = Draw(line);
        ASSERT_EQ(drawn.size(), 1U);
        EXPECT_EQ(SegmentAt(path).geometry.size(), 1U);
        EXPECT_EQ(drawn[0].type, type);
        EXPECT_THAT(drawn[0].points, Near(points));
    }

    const std::vector<float> onCircle = Draw("A,C 3,4,2").at(0).points;
    EXPECT_NEAR(std::hypot(onCircle[0] - 3, onCircle[1] - 4), 2, 1e-5);
}

TEST_F(SymbolElementTest, ReadingStopsAtTheFirstMistake)
{
    // Numbers from the mistake onwards stay 0, and the line is still drawn. A blank before a comma
    // is such a mistake, and so are "nan" and 1e99, which no float can hold.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"A,L   +1, -2.5,\t.5e1,4 and more", {1, -2.5, 0, 5, 4, 0}},
        {"A,L 1,2 ,3,4", {1, 2, 0, 0, 0, 0}},
        {"A,L 1,x,3,4", {1, 0, 0, 0, 0, 0}},
        {"A,L 1,2,nan,4", {1, 2, 0, 0, 0, 0}},
        {"A,L 1,2,1e99,4", {1, 2, 0, 0, 0, 0}},
        {"A,L1,2,3,4", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [line, points] : cases)
        EXPECT_THAT(Draw(line).at(0).points, Near(points)) << line;

    for (const char* line : {"A", "A,", "A, L 0,0,1,1", "A ,L", "A,X 1,2"})
        EXPECT_EQ(SymbolElement::Parse(line), nullptr) << line;
}

TEST_F(SymbolElementTest, TextIsOneWordOfAtMost31Characters)
{
    const auto textOf = [&](const EString& line) {
        return std::get<standin::TextDetails>(Draw(line).at(0).details).text;
    };

    EXPECT_EQ(textOf("A,T 0,0, µm,x two"), "µm,x");
    EXPECT_EQ(textOf("A,T 0,0," + std::string(500, 'w')), std::string(31, 'w'));
    EXPECT_EQ(textOf("A,T 0,word"), "");
    // Counted in UTF-16 units, of which a face takes two: one that would be cut in half is left out.
    const std::string face = "\xF0\x9F\x98\x80";
    EXPECT_EQ(textOf("A,T 0,0," + std::string(30, 'x') + face), std::string(30, 'x'));
    EXPECT_EQ(textOf("A,T 0,0," + std::string(29, 'x') + face + face), std::string(29, 'x') + face);
}
