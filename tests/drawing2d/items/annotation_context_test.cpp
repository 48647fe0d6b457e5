/*
 * Draws display lists with dimensions and annotations and checks the segment tree that results:
 * where each line or text lies, which attributes it is drawn with and which options describe the
 * annotation. A begin item opens a numbered segment below dim_annot, styles and fonts open
 * sub-segments in it, and the end item closes it and hides what follows. Many expectations depend
 * on state that carries over from one item, annotation or list to the next, so the order of the
 * drawn items matters.
 */
#include "addin/core/segments.h"
#include "drawing2d/items/item_walk.h"
#include "tests/drawing2d/items/model_2d_fixture.h"

using standin::Attribute;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class AnnotationTest : public Model2DTest {
protected:
    // Puts the content between a begin and an end item, so that it lands in dim1 when it is the
    // first dimension drawn.
    void DrawDimension(DisplayItemList content)
    {
        content.insert(content.begin(), dimension);
        content.push_back(end);
        Draw(content);
    }

    void DrawEntities(std::vector<AnnotationEntityRecord> entities)
    {
        Draw({Item(DIT_AnnotationBegin, AnnotationBeginRecord{7, AnnotationKind::Dimension, entities}), end});
    }

    const uoDisplayItem_c dimension = AnnotationBeginItem(AnnotationKind::Dimension, 7);
    const uoDisplayItem_c annotation = AnnotationBeginItem(AnnotationKind::Annotation, 8);
    // The tiny y component checks the rounding: the normal must appear in the options as "0 0 1".
    const uoDisplayItem_c end = AnnotationEndItem({0, -1e-7, 1});
    const std::string dim1 = "2dmodel/dim_annot/dim1";
};

TEST_F(AnnotationTest, GeometryAndOptionsShareASegmentWithOrWithoutAPenBefore)
{
    // The first item decides whether a style segment is already open when the dimension begins.
    // The tree must come out the same either way, with dimensions and annotations numbered
    // separately.
    for (const auto& [view, first] : {std::pair{"plain", Line(0)}, {"styled", PenItem(3)}}) {
        const SegmentScope segment(view);
        Draw({first, dimension, Line(1), end, annotation, Line(2), end, dimension, Line(3), end});

        const std::string all = view + std::string("/2dmodel/dim_annot/");
        EXPECT_THAT(ChildNames(view), ElementsAre("2DModel"));
        EXPECT_THAT(ChildNames(all), ElementsAre("dim1", "annot1", "dim2"));
        EXPECT_THAT(LinesIn(all + "dim1/Layer-1/Sub0"), ElementsAre(1));
        EXPECT_THAT(LinesIn(all + "annot1"), ElementsAre(2));
        EXPECT_THAT(SegmentAt(all + "annot1").options,
                    ElementsAre(Pair("annot_view_id", "8"), Pair("n", "0 0 1")));
    }
}

TEST_F(AnnotationTest, GeometryAfterTheEndIsHidden)
{
    Draw({Line(1), dimension, end, Line(2), PenItem(3), Line(3)});

    const std::string hidden = "2dmodel/Layer-1/Sub0";
    EXPECT_THAT(LinesIn(hidden), ElementsAre(2, 3));
    EXPECT_THAT(LinesIn(hidden + "/layer-1"), ElementsAre(2));
    EXPECT_THAT(Texts(hidden, Attribute::Visibility), ElementsAre("off"));
    EXPECT_THAT(Texts(hidden, Attribute::RenderingOptions), ElementsAre("attribute lock  = visibility"));
    EXPECT_THAT(Texts(dim1 + "/Layer-1/Sub0", Attribute::Visibility), IsEmpty());
}

TEST_F(AnnotationTest, ListsDrawnIntoOneSegmentShareTheHiddenSegmentsAfterTheirEnds)
{
    const auto red = Item(DIT_LineStyle, uoDisplayUserPen_c{.color = 0x0000FF, .styleNumber = 1});
    const auto inPart = [&](const DisplayItemList& items) { Draw(items); };
    const auto inView = [&](const DisplayItemList& items) {
        const SegmentScope bucket("view/DLbucket");
        DrawDisplayItemList(items, nullptr, nullptr, {}, /*fromViewBucket=*/true, nullptr);
    };
    // A list from a view bucket is drawn straight into the open segment, without a 2dmodel level.
    // The line numbers differ between the cases so that LineKey finds the right line.
    const struct {
        std::function<void(const DisplayItemList&)> walk;
        std::string hidden;
        int line;
    } cases[] = {{inPart, "2dmodel/Layer-1/", 1}, {inView, "view/DLbucket/Layer-1/", 3}};

    for (const auto& [walk, hidden, line] : cases) {
        // Both walks share one import state, so the second list continues the numbering with Sub1.
        // If it went back to Sub0, its red pen would recolour the line that the first list left
        // there in black.
        const ImportStateScope import;
        walk({dimension, end, Line(line)});
        walk({dimension, red, end, Line(line + 1)});

        EXPECT_THAT(LinesIn(hidden + "Sub0"), ElementsAre(line)) << hidden;
        EXPECT_THAT(LinesIn(hidden + "Sub1"), ElementsAre(line + 1)) << hidden;
        EXPECT_EQ(DrawnWith(LineKey(line), Attribute::Color, "lines/diffuse"), "r=0 g=0 b=0") << hidden;
        EXPECT_EQ(DrawnWith(LineKey(line + 1), Attribute::Color, "lines/diffuse"), "r=1 g=0 b=0") << hidden;
        EXPECT_EQ(DrawnWith(LineKey(line + 1), Attribute::Visibility, "lines"), "off") << hidden;
    }
}

TEST_F(AnnotationTest, EqualStylesShareASubSegment)
{
    const auto pen = [](int style, int lineFontType = 99) {
        return Item(DIT_Pen, PenRecord{-1, -1, 0, style, {2}, lineFontType});
    };
    const auto named = [](const wchar_t* name, int styleNumber = 1) {
        return Item(DIT_LineStyle, uoDisplayUserPen_c{0x0033FF, {2}, styleNumber, -1, name});
    };
    // Each number is both the expected sub-segment and the position of the line drawn with that
    // style. Only a combination not seen before opens a new one: width 3 in place of 2 gives Sub2,
    // and pen(1) returns to Sub1. DASHED matches pen(1), HIDDEN pen(3) and CHAIN pen(6), while
    // with font type 32 the styles 5 and 3 fall together in Sub4.
    const std::pair<uoDisplayItem_c, int> subSegments[] = {
        {PenItem(0x0033FF, 2), 1},
        {PenItem(0x0033FF, 3), 2},
        {pen(1), 1},
        {pen(3), 3},
        {pen(0), 3},
        {named(L"DASHED"), 1},
        {named(L"HIDDEN"), 3},
        {named(L"CHAIN", 0), 3},
        {pen(5, 32), 4},
        {pen(3, 32), 4},
        {pen(6), 5},
        {named(L"CHAIN"), 5},
    };
    DisplayItemList content;
    for (const auto& [style, number] : subSegments)
        content.insert(content.end(), {style, Line(number)});

    DrawDimension(content);

    // Each also accepts an empty list, so the total is checked first to make sure that no line is
    // lost.
    EXPECT_THAT(LinesIn(dim1), SizeIs(std::size(subSegments)));
    for (int number = 1; number <= 5; ++number)
        EXPECT_THAT(LinesIn(dim1 + "/Layer-1/Sub" + std::to_string(number)), testing::Each(number));
    // Colours hold red in the lowest byte: 0x0033FF gives red 255/255 = 1, green 51/255 = 0.2 and
    // blue 0.
    EXPECT_THAT(Texts(dim1 + "/Layer-1/Sub2", Attribute::Color),
                ElementsAre("geometry=(r=1 g=0.2 b=0)", "polygons=(r=1 g=0.2 b=0)"));
    EXPECT_THAT(Texts(dim1 + "/Layer-1/Sub2", Attribute::LineWeight), ElementsAre("3"));
}

TEST_F(AnnotationTest, LayerAndColorCarryOverToTheNextOneButWidthDoesNot)
{
    const auto style = Item(DIT_LineStyle, uoDisplayUserPen_c{.color = 0xFF, .width = {0, 5}, .layer = 2});
    const auto infinite = Item(DIT_Line, LineRecord{{2, 0, 0}, {}, 4});

    // The second dimension sets no style itself. It still starts on layer 2 in red, but its line
    // weight is back at 0 and not the 4 of the first.
    Draw({dimension, style, Line(1), end, dimension, infinite, end});

    EXPECT_THAT(Texts(dim1 + "/Layer2/Sub0", Attribute::LineWeight), ElementsAre("4"));
    const std::string next = "2dmodel/dim_annot/dim2/Layer2/Sub0";
    EXPECT_THAT(Texts(next, Attribute::LineWeight), ElementsAre("0"));
    EXPECT_THAT(Texts(next, Attribute::Color), Contains("geometry=(r=1 g=0 b=0)"));
    EXPECT_THAT(LinesIn(next + "/infinitegeom"), ElementsAre(2));
    // Left in the bounding volume, an infinite line would stretch the extents of the whole model.
    EXPECT_THAT(Texts(next + "/infinitegeom", Attribute::Heuristics), ElementsAre("exclude bounding"));
}

TEST_F(AnnotationTest, TextsOfNearlyEqualFontsShareASegment)
{
    const auto text = TextItem(L"12.5");
    // The backtick would end the quoted font name early and turn the rest into a size setting. It
    // has to be dropped, so that the name arrives as "a, size=9".
    const auto inPixels =
        Item(DIT_FontAlt, FontRecord{.height = -1, .pixelSize = 10, .faceName = L"a`, size=9"});

    DrawDimension({PenItem(0xFF0000), FontItem(0.0025), text, FontItem(0.002500001), text, FontItem(0.00252),
                   text, inPixels, text});

    const std::string layer = dim1 + "/Layer-1/";
    EXPECT_THAT(ChildNames(layer), ElementsAre("Sub0", "Text0", "Sub1", "Text1", "Text2", "Text3"));
    // Heights 0.0025 and 0.002500001 differ by a billionth and count as one font, while 0.00252
    // gets a segment of its own.
    EXPECT_THAT(GeometryIn(layer + "Text1"), SizeIs(2));
    EXPECT_THAT(Texts(layer + "Text1", Attribute::Color),
                ElementsAre("geometry=(r=0 g=0 b=1)", "text=(r=0 g=0 b=1)"));
    EXPECT_THAT(Texts(layer + "Text2", Attribute::TextFont), Contains("name = `Arial`"));
    EXPECT_EQ(DrawnWith(TextKey(layer + "Text2", "12.5"), Attribute::TextFont, "size"), "0.002520 wsu");
    // Ten pixels at 96 to the inch are 10 * 0.0254 / 96 = 0.00264583 metres.
    EXPECT_THAT(Texts(layer + "Text3", Attribute::TextSize), ElementsAre("0.00264583"));
    EXPECT_THAT(Texts(layer + "Text3", Attribute::TextFont), Contains("name = `a, size=9`"));
}

TEST_F(AnnotationTest, TextDoesNotTakeTheFontFromOutside)
{
    // The font is set before the dimension begins, so the text inside must be drawn without any
    // font attribute.
    Draw({FontItem(0.01), dimension, TextItem(L"bare"), end});

    EXPECT_THAT(GeometryIn(dim1 + "/Layer-1/Text0"), SizeIs(1));
    EXPECT_THAT(Texts(dim1 + "/Layer-1/Text0", Attribute::TextFont), IsEmpty());
}

TEST_F(AnnotationTest, FlippedGroupLiesBelowItsPivot)
{
    const auto flip = Item(DIT_Flip);
    // The normal of 1e-7 must be rounded to zero in the options. Unlike the next record it does
    // not set the last flag, and so its up vector is not written as "u".
    const auto plain = Item(DIT_ViewNormal, ViewNormalRecord{{1, 2, 0}, {0, 0, 1e-7}, {0, 1, 0}});
    const auto upright = Item(DIT_ViewNormal, ViewNormalRecord{{}, {0, 0, -1}, {0, 0.5, 0}, true});

    Draw({dimension, plain, flip, Line(1), plain, Line(2), flip, upright, end, annotation, flip, Line(3),
          plain, end});

    EXPECT_THAT(LinesIn(dim1 + "/flip1/r/t/Layer-1/Sub0"), ElementsAre(1));
    EXPECT_THAT(LinesIn(dim1 + "/Layer-1"), ElementsAre(2));
    EXPECT_FALSE(SegmentAt(dim1).matrix);
    // The innermost segment moves the pivot (1, 2, 0) to the origin and the outermost moves it
    // back, so a turn applied at r in between leaves the pivot where it is.
    EXPECT_EQ(SegmentAt(dim1 + "/flip1").matrix, mg_TranslateXform({1, 2, 0}).getGLData());
    EXPECT_EQ(SegmentAt(dim1 + "/flip1/r/t").matrix, mg_TranslateXform({-1, -2, 0}).getGLData());
    EXPECT_THAT(SegmentAt(dim1 + "/flip1/r").options, ElementsAre(Pair("n", "0 0 0")));
    EXPECT_THAT(SegmentAt(dim1 + "/flip2/r").options, ElementsAre(Pair("n", "0 0 -1"), Pair("u", "0 0.5 0")));
    EXPECT_THAT(LinesIn("2dmodel/dim_annot/annot1/flip1"), ElementsAre(3));
}

TEST_F(AnnotationTest, FlipOutsideADimensionKeepsTheColoursOfTheGeometryBeforeIt)
{
    // Kind 3 opens no annotation segment, so the flip arrives with no dimension open. The green
    // pen after it must get its own place and not restyle the segment that already holds the red
    // line.
    Draw({dimension, end, AnnotationBeginItem(AnnotationKind{3}), PenItem(0x0000FF), Line(1), Item(DIT_Flip),
          PenItem(0x00FF00), Line(2), end});

    EXPECT_EQ(DrawnWith(LineKey(1), Attribute::Color, "lines/diffuse"), "r=1 g=0 b=0");
    EXPECT_EQ(DrawnWith(LineKey(2), Attribute::Color, "lines/diffuse"), "r=0 g=1 b=0");
}

TEST_F(AnnotationTest, WhatIsNotPrintedKeepsTheStyleOfTheDimension)
{
    const auto on = Item(DIT_IgnorePrintOn);
    const auto off = Item(DIT_IgnorePrintOff);
    // The pen before the dimension is red and 6 wide.
    Draw({PenItem(3, 5), dimension, PenItem(0x00FF00), Line(1), on, Line(2), FontItem(), TextItem(L"12"),
          PenItem(0xFF0000, 2), Line(3), Item(DIT_Flip), Line(4), off, Line(5), on, end, Line(6)});

    const auto ownerOf = [&](SceneKey geometry) {
        return standin::SceneTree::PathOf(viewer.tree.OwnerOf(geometry));
    };
    const struct {
        const char* color;
        const char* weight;
        bool printed;
    } lines[] = {{"r=0 g=1 b=0", "0", true},  {"r=0 g=1 b=0", "0", false}, {"r=0 g=0 b=1", "2", false},
                 {"r=0 g=0 b=1", "0", false}, {"r=0 g=0 b=1", "0", true},  {"r=0 g=0 b=1", "0", true}};
    for (int number = 1; number <= 6; ++number) {
        const auto& [color, weight, printed] = lines[number - 1];
        EXPECT_EQ(DrawnWith(LineKey(number), Attribute::Color, "lines/diffuse"), color) << number;
        EXPECT_EQ(DrawnWith(LineKey(number), Attribute::LineWeight), weight) << number;
        EXPECT_EQ(ownerOf(LineKey(number)).ends_with("/ignore_if_printing"), !printed) << number;
    }
    // The child hangs below the style segment and inherits its colour and weight from there.
    EXPECT_THAT(ownerOf(LineKey(2)), testing::EndsWith("/dim1/Layer-1/Sub1/ignore_if_printing"));
    EXPECT_THAT(ownerOf(LineKey(4)), testing::EndsWith("/dim1/flip1/r/t/Layer-1/Sub0/ignore_if_printing"));
    EXPECT_THAT(ownerOf(TextKey(".", "12")), testing::HasSubstr("/dim1/Layer-1/Text1/ignore_if_printing/"));
}

TEST_F(AnnotationTest, WhatIsNotPrintedLiesInTheDimensionsOwnChildAlone)
{
    const auto on = Item(DIT_IgnorePrintOn);
    const auto off = Item(DIT_IgnorePrintOff);
    // Where each line lies below the model, in lower case. With no pen before it, a style segment of the
    // walk's own would show nothing of itself in the line's colour and weight, only in the path.
    const auto pathOf = [&](int number) {
        std::string path = standin::SceneTree::PathOf(viewer.tree.OwnerOf(LineKey(number)));
        // Cuts off the path of the model and the slash after it, leaving a path relative to the
        // model.
        path.erase(0, SegGetPath(document.model.key).GetAsUTF8().size() + 1);
        // Passing a negative char to tolower is undefined, hence the unsigned parameter.
        std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
        return path;
    };
    const std::string dimension1 = "begins/2dmodel/dim_annot/dim1/layer-1/";
    const std::string hidden = "ends/2dmodel/layer-1/sub0/";

    {
        const SegmentScope segment("begins");
        Draw({dimension, on, Line(1), PenItem(0x00FF00), Line(2), off, Line(3), end});
    }
    {
        const SegmentScope segment("before");
        Draw({on, dimension, Line(7), off, end});
    }
    {
        const SegmentScope segment("ends");
        Draw({dimension, on, Line(4), end, Line(5), PenItem(3), Line(6)});
    }

    EXPECT_EQ(pathOf(1), dimension1 + "sub0/ignore_if_printing");
    EXPECT_EQ(pathOf(2), dimension1 + "sub1/ignore_if_printing");
    // Switching the mode off returns to the segment of the green pen instead of opening another
    // one.
    EXPECT_EQ(pathOf(3), dimension1 + "sub1");
    EXPECT_EQ(pathOf(7), "before/2dmodel/dim_annot/dim1/layer-1/sub0/ignore_if_printing");
    EXPECT_EQ(pathOf(4), "ends/2dmodel/dim_annot/dim1/layer-1/sub0/ignore_if_printing");
    // The end leaves the dimension's child, and the mode holds on for the style of what follows.
    EXPECT_EQ(pathOf(5), hidden + "layer-1");
    EXPECT_THAT(pathOf(6), testing::StartsWith(hidden));
    EXPECT_THAT(pathOf(6), testing::EndsWith("/ignore_if_printing"));
    // A new style must leave the unprinted child before it opens its segment. With the trailing
    // slash, this finds any such child that has segments nested below it.
    EXPECT_THAT(pathOf(6).substr(hidden.size()), testing::Not(testing::HasSubstr("ignore_if_printing/")));
}

TEST_F(AnnotationTest, UnfinishedDimensionDoesNotSwallowTheNextAnnotation)
{
    Draw({dimension, Item(DIT_Flip), Line(1), annotation, Line(2), end});

    EXPECT_EQ(Option(dim1, "annot_view_id"), "7");
    EXPECT_EQ(Option("2dmodel/dim_annot/annot1", "annot_view_id"), "8");
    EXPECT_THAT(LinesIn("2dmodel/dim_annot/annot1/Layer-1"), ElementsAre(2));
}

TEST_F(AnnotationTest, UnknownKindGetsNoSegment)
{
    // The line falls through to the ordinary layer of the model, as if the begin and end items
    // were not there.
    Draw({AnnotationBeginItem(AnnotationKind{3}), Line(1), end});

    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("layer-1"));
    EXPECT_THAT(LinesIn("2dmodel/layer-1"), ElementsAre(1));
}

TEST_F(AnnotationTest, EntitiesAreListedInTheOptions)
{
    // The commas and "visible=0" in the names must stay inside their values and not split off as
    // separate options. The exact comparison of all options would reveal an additional entry.
    DrawEntities({
        {4, L"Front", {10, 11}, {}, {L"A", L"B, visible=0"}, {}, 2},
        {5, L"Top, left", {-555}, {{1, 0.5, 0}}, {}, {L"C-1"}, 3},
    });

    // Each entity closes its part of a list with a colon, even when it has nothing to add: the
    // first has no edge points, so that list begins with a colon. The view name is not a list, and
    // the last entity's name stands.
    EXPECT_THAT(
        SegmentAt(dim1).options,
        UnorderedElementsAre(
            Pair("annot_view_id", "7"), Pair("EntityType", "4:5:"), Pair("faceIDs", "10 11 :-555 :"),
            Pair("edgeEndPts", ": 1.00000000000000000000 0.50000000000000000000 0.00000000000000000000;:"),
            Pair("compNames", "A<qhmbd>B, visible=0<qhmbd>::"), Pair("actualcompNames", ":C-1<qhmbd>:"),
            Pair("AnnotDimCategory", "2:3:"), Pair("mbvname", "Top, left"), Pair("n", "0 0 1")));
    EXPECT_THAT(Texts(dim1, Attribute::RenderingOptions), ElementsAre("attribute lock = modelling matrix"));
}

TEST_F(AnnotationTest, EntityListsOfAnyLengthAreWrittenWhole)
{
    DrawEntities({});
    // An empty list still writes all nine options, the list ones without content.
    EXPECT_THAT(SegmentAt(dim1).options, SizeIs(9));
    EXPECT_EQ(Option(dim1, "EntityType"), "");

    DrawEntities(std::vector<AnnotationEntityRecord>(5000, {.entityType = 12, .faceIds = {345}}));
    const std::string dim2 = "2dmodel/dim_annot/dim2";
    // Each entity adds "12:" to the types, three characters, and "345 :" to the face IDs, five
    // characters. A fixed-size buffer would cut these lists short.
    EXPECT_THAT(Option(dim2, "EntityType"), SizeIs(5000 * 3));
    EXPECT_THAT(Option(dim2, "faceIDs"), SizeIs(5000 * 5));
    EXPECT_THAT(Texts(dim2, Attribute::RenderingOptions), IsEmpty());
}

TEST_F(AnnotationTest, InADrawingItStaysInItsViewAndOutOfTheDocumentBefore)
{
    {
        // The earlier import ends with this block. Drawing after it must start from fresh state
        // and not reach back into the 2dmodel it left behind, which keeps its single layer.
        const ImportStateScope earlierImport;
        Draw({Line(1)});
    }
    const SegmentScope bucket("DLbucket");

    DrawDisplayItemList({dimension, Line(2), end}, nullptr, nullptr, {}, /*fromViewBucket=*/true, nullptr);

    EXPECT_THAT(LinesIn("DLbucket/dim_annot/dim1"), ElementsAre(2));
    // A dimension from a view bucket gets its segment but none of the descriptive options.
    EXPECT_THAT(SegmentAt("DLbucket/dim_annot/dim1").options, IsEmpty());
    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("layer-1"));
}
