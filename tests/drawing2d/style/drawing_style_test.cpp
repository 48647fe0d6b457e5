/*
 * Checks how a pen or a line style becomes an open segment with a color, a pattern and a weight,
 * and how layers decide where that segment lies. The tests drive the global g_drawingStyle: they
 * set its managers, select a style, and read the scene back by the path of the segment that was
 * opened. Layer lookups depend on the same global, through its current view and line font name. It
 * outlives a test, so the fixture resets it before and after each one.
 */
#include "drawing2d/style/drawing_style.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/style/layer_attributes.h"
#include "drawing2d/style/palette.h"
#include "drawing2d/text/text_state.h"
#include "tests/drawing2d/style/style_test.h"

#include <climits>

using standin::Attribute;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DrawingStyleTest : public StyleTest {
protected:
    DrawingStyleTest() { BeginWalk(); }
    // The global style was given pointers to lineFonts and lineStyles, which are members of the
    // base class. This destructor runs before theirs, so the reset comes while both are still
    // alive.
    ~DrawingStyleTest() override { g_drawingStyle.Reset(); }

    // A test may call this again for a second walk over the same scene: the style forgets which
    // segments it has styled, but the segments stay.
    void BeginWalk()
    {
        g_drawingStyle.Reset();
        g_drawingStyle.SetLineFontManager(&lineFonts);
        g_drawingStyle.lineStyleMgr = &lineStyles;
    }

    // Each gives the path of the segment that it leaves open.
    static std::string Use(const PenRecord& pen) { return Open(&pen, nullptr); }
    static std::string Use(const uoDisplayUserPen_c& lineStyle) { return Open(nullptr, &lineStyle); }

private:
    static std::string Open(const PenRecord* pen, const uoDisplayUserPen_c* lineStyle)
    {
        g_drawingStyle.SelectStyle(pen, lineStyle);
        return SegGetPath(0).GetAsUTF8();
    }
};

} // namespace

TEST(PaletteTest, IndexesOutsideItAreBlack)
{
    // The low byte is red, as in a Windows COLORREF, so 0x0000FF is the red of the pens with index
    // 3.
    EXPECT_EQ(PaletteColor(3), 0x0000FFU);
    EXPECT_EQ(PaletteColor(27), 0xC08000U);
    EXPECT_EQ(PaletteColor(54), 0xC0C0C0U);
    EXPECT_EQ(PaletteColor(55), 0U);
    EXPECT_EQ(PaletteColor(-1), 0U);
}

TEST_F(DrawingStyleTest, PenGivesColorPatternAndWeight)
{
    // Pens with lineFontType 4 resolve to this font: the pattern comes from STITCH and the weight
    // from its width, 6 + 1 = 7. With type 1 the font also decides, so the pen's own width of 5 is
    // passed over.
    lineFonts.fonts[L"Section"] = {L"STITCH", {6}};
    // A weight is the first number of the width plus 1, so 2 gives 3; a pen's second number, such
    // as the 7 in {0, 7}, has no effect. A result outside the range sets no weight, and INT_MAX
    // has to be refused before the addition overflows. Color index -2 takes the direct color, and
    // -1 the second index.
    const std::pair<PenRecord, LineLook> cases[] = {
        {{.colorIndex = 3, .width = {2}}, {kRedText, "continuous", "3"}},
        {{.colorIndex = -2, .directColor = 0xFF0000, .style = 2}, {kBlueText, "center", "1"}},
        {{.colorIndex = -1, .secondColorIndex = 5, .style = 3}, {kBlueText, "dashed", "1"}},
        {{.colorIndex = -1, .style = 8, .width = {0, 7}}, {"", "chain_thick", "1"}},
        {{.colorIndex = 60, .style = 9}, {kBlackText, "", "1"}},
        {{.style = 5, .lineFontType = 33}, {kBlackText, "phantom", "1"}},
        {{.style = 5}, {kBlackText, "", "1"}},
        // The document's line font, a default one, and types that have none.
        {{.style = 2, .lineFontType = 4}, {kBlackText, "stitch", "7"}},
        {{.style = 2, .width = {5}, .lineFontType = 1}, {kBlackText, "hidden", "1"}},
        {{.style = 6, .lineFontType = 35}, {kBlackText, "chain", "1"}},
        {{.style = 7, .lineFontType = -1}, {kBlackText, "stitch", "1"}},
        // Weights run from 0 to 100.
        {{.width = {-1}}, {kBlackText, "continuous", "0"}},
        {{.width = {-2}}, {kBlackText, "continuous", ""}},
        {{.width = {99}}, {kBlackText, "continuous", "100"}},
        {{.width = {100}}, {kBlackText, "continuous", ""}},
        {{.width = {INT_MAX}}, {kBlackText, "continuous", ""}},
    };

    for (const auto& [pen, look] : cases)
        EXPECT_EQ(LookOf(Use(pen)), look);
    EXPECT_THAT(ChildNames("."), SizeIs(std::size(cases)));
}

TEST_F(DrawingStyleTest, LineStyleHasADirectColorAndMayHaveACustomWidth)
{
    EXPECT_EQ(LookOf(Use(uoDisplayUserPen_c{0x0000FF, {2}, 1, -1, L"HIDDEN"})),
              LineLook(kRedText, "hidden", "3"));
    // No line style is named "?", so the pattern stays unset. The second number of a line style's
    // width wins over the first: 9, not 2 + 1.
    EXPECT_EQ(LookOf(Use(uoDisplayUserPen_c{0xFF0000, {2, 9}, 1, -1, L"?"})), LineLook(kBlueText, "", "9"));

    g_drawingStyle.lineStyleMgr = nullptr;
    EXPECT_EQ(LookOf(Use(uoDisplayUserPen_c{0, {}, 1, -1, L"HIDDEN"})), LineLook(kBlackText, "", "1"));
}

TEST_F(DrawingStyleTest, LineStylesOfOtherCustomWidthsDrawTheirOwnWeights)
{
    // A custom width in pixels, or else a standard width, and the weight that a line is drawn with. The
    // fourth is as many pixels wide as the third's standard width.
    const std::pair<utLineWidth_c, const char*> widths[] = {
        {{2, 2}, "2"}, {{2, 7}, "7"}, {{3}, "4"}, {{5, 3}, "3"}, {{2}, "3"},
    };
    for (std::size_t i = 0; i < std::size(widths); ++i) {
        // Color and pattern are the same in each round, so only the width can keep the segments
        // apart. If {3} and {5, 3} shared one, the later line would be drawn with the earlier
        // weight.
        Use(uoDisplayUserPen_c{0x0000FF, widths[i].first, 1, -1, L"HIDDEN"});
        const auto x = static_cast<float>(i);
        Graphics().InsertLine({x, 0, 0}, {x, 1, 0});
    }

    for (std::size_t i = 0; i < std::size(widths); ++i) {
        const SceneKey line = GeometryKeyWhere(".", [&](const standin::Geometry& geometry) {
            return geometry.points[0] == static_cast<float>(i);
        });
        EXPECT_EQ(DrawnWith(line, Attribute::LineWeight), widths[i].second) << i;
    }
}

TEST_F(DrawingStyleTest, EqualPensShareASegmentThatIsStyledOnceInAWalk)
{
    const std::string path = Use(PenRecord{.colorIndex = 3});
    EXPECT_THAT(Texts(path, Attribute::Visibility), ElementsAre("faces=off, edges=on"));
    // This blue is a mark: it lasts until the style sets its attributes again, which happens only
    // after the next BeginWalk.
    SegSetColor(0xFF0000);

    EXPECT_NE(Use(PenRecord{}), path);
    EXPECT_EQ(Use(PenRecord{.colorIndex = 3}), path);
    EXPECT_EQ(LookOf(path).color, kBlueText);

    BeginWalk();
    EXPECT_EQ(Use(PenRecord{.colorIndex = 3}), path);
    EXPECT_EQ(LookOf(path).color, kRedText);
}

TEST_F(DrawingStyleTest, WhatIsNotPrintedGoesBelowItsStyle)
{
    const std::string path = Use(PenRecord{});
    g_drawingStyle.ignoreIfPrinting = true;

    EXPECT_EQ(Use(PenRecord{}), path + "/ignore_if_printing");
    EXPECT_THAT(SegmentAt(path + "/ignore_if_printing").attributes, IsEmpty());
}

TEST_F(DrawingStyleTest, LineStyleMovesTheOpenBranchToItsLayer)
{
    g_drawingStyle.layerMgr = &layers;
    // Selecting layer 3 swaps the "layer-1" part of this path alone and keeps items/list below it.
    // The pen names no layer, so it returns to this branch even after a line style has led
    // elsewhere.
    const SegmentScope branch("2dmodel/layer-1/items/list");
    const auto ownerOf = [](const std::string& path) { return path.substr(0, path.rfind('/')); };

    EXPECT_THAT(ownerOf(Use(uoDisplayUserPen_c{.layer = 3})), EndsWith("/2dmodel/layer3/items/list"));
    EXPECT_THAT(ownerOf(Use(uoDisplayUserPen_c{.layer = 0})), EndsWith("/2dmodel/layer0/items/list"));
    EXPECT_THAT(ownerOf(Use(PenRecord{})), EndsWith("/2dmodel/layer-1/items/list"));
    g_drawingStyle.Reset();

    EXPECT_EQ(LayerOptions("2dmodel/layer3"), "Notes off off");
    EXPECT_THAT(SegmentAt("2dmodel/layer0").options, IsEmpty());
}

TEST_F(DrawingStyleTest, LayersAreIgnoredOutsideA2DModel)
{
    g_drawingStyle.layerMgr = &layers;
    const uoDisplayUserPen_c lineStyle{.layer = 3};
    Use(lineStyle);

    EXPECT_THAT(ChildNames("."), ElementsAre(g_drawingStyle.BuildStyleKey().GetAsUTF8()));
}

TEST_F(DrawingStyleTest, NextImportStartsWithTheStyleAndTheTextDepthOfAFreshModule)
{
    g_drawingStyle.ignoreIfPrinting = true;
    g_drawingStyle.depthOffset = -1;
    g_textState.depthOffset = -1;
    g_textState.lastTextHeight = 7;

    // The state is cleared when the scope is constructed, so an import has to set its managers
    // after that.
    const ImportStateScope nextImport;
    EXPECT_FALSE(g_drawingStyle.ignoreIfPrinting);
    EXPECT_EQ(g_drawingStyle.depthOffset, 0);
    EXPECT_EQ(g_drawingStyle.lineStyleMgr, nullptr);
    EXPECT_EQ(g_textState.depthOffset, 0);
    EXPECT_EQ(g_textState.lastTextHeight, -1);
}

TEST_F(DrawingStyleTest, LayerHasAttributesOnlyInAViewThatDisplaysIt)
{
    // In the view below, indexes 0 and 1 are found, but 0 has no display record and 1 is marked
    // skip, so both get an empty segment name. Indexes -1 and 2 lie outside the view and get
    // "layer-1". Without a view the name stays empty.
    const auto segmentName = [](int layerIndex, bool found) {
        LayerAttributes layer;
        EXPECT_EQ(GetLayerAttributes(layerIndex, layer), found) << layerIndex;
        EXPECT_EQ(layer.number, -1);
        return layer.segmentName;
    };
    EXPECT_EQ(segmentName(0, false), "");

    CDrwgDisplayLists::uiView_c view;
    view.layers = {
        {}, {.display = std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{.layer = 3, .skip = true})}};
    g_drawingStyle.currentView = &view;
    EXPECT_EQ(segmentName(-1, false), "layer-1");
    EXPECT_EQ(segmentName(0, true), "");
    EXPECT_EQ(segmentName(1, true), "");
    EXPECT_EQ(segmentName(2, false), "layer-1");
}

TEST_F(DrawingStyleTest, LayerTakesTheCurrentLineFontUnlessItKeepsItsOwn)
{
    const auto display =
        std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{.layer = 3,
                                                                .color = 0xFF,
                                                                .lineStyleIndex = 5,
                                                                .width = {8},
                                                                .lineFonts = {{}, {L"PHANTOM", {2, 9}}}});
    CDrwgDisplayLists::uiView_c view;
    view.layers = {{.display = display}};
    g_drawingStyle.currentView = &view;
    g_drawingStyle.layerMgr = &layers;

    // "Hidden" selects the entry with PHANTOM, index 2 in the style manager, and its width of 2,
    // which makes 3 pixels. Flag 2 keeps the layer's own style 5, and flag 4 its own width, 8 + 1
    // = 9 pixels. An empty or unknown font name leaves both as they are.
    const struct {
        const wchar_t* lineFontName;
        std::uint16_t flags;
        int lineStyleIndex;
        int pixels;
    } cases[] = {{L"Hidden", 0, 2, 3},
                 {L"Hidden", 2, 5, 3},
                 {L"Hidden", 4, 2, 9},
                 {L"", 0, 5, 9},
                 {L"Sketch", 0, 5, 9}};
    for (const auto& expected : cases) {
        g_drawingStyle.lineFontName = expected.lineFontName;
        display->flags = expected.flags;
        LayerAttributes layer;
        ASSERT_TRUE(GetLayerAttributes(0, layer));

        EXPECT_EQ(layer.lineStyleIndex, expected.lineStyleIndex);
        EXPECT_EQ(layer.width.getWidthInScreenPixels(), expected.pixels);
        EXPECT_EQ(std::tuple(layer.segmentName, layer.name, layer.on, layer.color),
                  std::tuple("layer3", L"Notes", false, 0xFFU));
    }
}
