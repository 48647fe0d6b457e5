/*
 * Walks lists of display items and checks what lands in the scene: which geometry, in which
 * segment, with which style. Walk draws into the open segment, whereas Draw goes through the whole
 * 2D model, which has a segment of its own. The walk reads and writes shared state
 * (g_drawingStyle, g_textState, g_current2DModelKey), so several tests set it first or look at it
 * afterwards. Numbered lines carry their number as their x, so the expected lists show which line
 * went where.
 */
#include "drawing2d/items/item_walk.h"

#include "addin/core/segments.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/items/hyperlink_owners.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_state.h"
#include "tests/drawing2d/items/model_2d_fixture.h"

#include <random>

using standin::Attribute;
using standin::GeometryType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class ItemWalkTest : public Model2DTest {
protected:
    bool Walk(const DisplayItemList& items, HoopsView* view = nullptr)
    {
        return DrawDisplayItemList(items, nullptr, nullptr, {}, /*fromViewBucket=*/true, view);
    }

    std::string Child(std::string_view path, std::size_t index)
    {
        return std::string(path) + "/" + ChildNames(path).at(index);
    }
};

TEST_F(ItemWalkTest, EmptyListChangesNothing)
{
    const PenRecord pen;
    g_drawingStyle.pen = &pen;

    EXPECT_FALSE(Walk({}));
    Draw({});

    EXPECT_EQ(g_drawingStyle.pen, &pen);
    EXPECT_EQ(g_current2DModelKey, kNoKey);
    EXPECT_THAT(ChildNames("."), IsEmpty());
}

TEST_F(ItemWalkTest, EachKindOfContentReachesItsBuilder)
{
    const std::vector<mgPoint_c> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::pair<uoDisplayItem_c, GeometryType> cases[] = {
        {Item(DIT_Marker, MarkerRecord()), GeometryType::Marker},
        {Item(DIT_CircleArc, CircleRecord{{1, 0, 0}, {0, 1, 0}}), GeometryType::CircularArc},
        {Item(DIT_Ellipse, EllipseRecord{{2, 0, 0}, {0, 1, 0}, {}, {1, 0, 0}, {0, 1, 0}, 2, 1}),
         GeometryType::EllipticalArc},
        {LineItem(), GeometryType::Line},
        {Item(DIT_Polyline, PolylineRecord{triangle}), GeometryType::Polyline},
        {Item(DIT_Polygon, PolygonRecord{false, triangle}), GeometryType::Polygon},
        {Item(DIT_Parabola, ParabolaRecord()), GeometryType::Polyline},
        {TextBlockItem(L"a"), GeometryType::Text},
        {Item(DIT_TextBlockAlt, TextBlockRecord{.text = L"a"}), GeometryType::Text},
        {TextItem(L"a"), GeometryType::Text},
        {Item(DIT_SketchText, SketchTextRecord{.text = L"a"}), GeometryType::Text},
    };
    for (const auto& [item, type] : cases) {
        SCOPED_TRACE(item.type);
        const std::string name = "item" + std::to_string(item.type);
        const SegmentScope segment(name);

        // A font precedes the item and an item of type 20 follows it, whatever the case. Finding a
        // single geometry in the segment shows that neither neighbour draws anything itself.
        EXPECT_TRUE(Walk({Item(DIT_FontAlt, FontRecord{.height = 1}), item, Item(DisplayItemType{20})}));

        EXPECT_THAT(GeometryIn(name), ElementsAre(testing::Field(&standin::Geometry::type, type)));
    }
}

TEST_F(ItemWalkTest, StyleHoldsUpToTheNextOneButNotIntoTheNextList)
{
    const auto blue = Item(DIT_LineStyle, uoDisplayUserPen_c{.color = 0xFF0000});
    Walk({PenItem(3), Line(1), blue, Line(2), PenItem(3), Line(3), Item(DIT_IgnorePrintOn), Line(4),
          Item(DIT_IgnorePrintOff), Line(5), FontItem()});
    Walk({Line(6)});

    ASSERT_THAT(ChildNames("."), SizeIs(2));
    EXPECT_THAT(Texts(Child(".", 0), Attribute::Color), ElementsAre("r=1.000000 g=0.000000 b=0.000000"));
    EXPECT_THAT(LinesIn(Child(".", 0) + "/ignore_if_printing"), ElementsAre(4));
    EXPECT_THAT(LinesIn("."), ElementsAre(6, 1, 3, 5, 4, 2));
    // FontItem was the last item of the first list, so the font was still in force when that walk
    // ended and has to be taken back.
    EXPECT_EQ(g_textState.font, nullptr);
}

TEST_F(ItemWalkTest, EitherEndlessFlagKeepsALineOutOfTheBounds)
{
    const auto flagged = [](std::uint8_t flags) {
        // The start's x repeats the flag, so LinesIn names the flags that count: 2 and 4 do, 1 and
        // 8 do not.
        return Item(DIT_Line, LineRecord{{1. * flags}, {}, flags});
    };

    Walk({flagged(1), flagged(2), flagged(4), flagged(8)});

    EXPECT_THAT(LinesIn("infinite"), ElementsAre(2, 4));
}

TEST_F(ItemWalkTest, HiddenTableHidesAllUpToTheNextVisibleOne)
{
    const auto hidden = TableItem(TableKind::Hole, /*visible=*/false);

    // Neither the end of a run nor a table item without a payload brings the lines back: Line(2)
    // and Line(3) both stay hidden until the visible table comes. The bare table item ahead of
    // Line(1) hides nothing.
    Walk({Item(DIT_Table), Line(1), hidden, Line(2), Item(DIT_RunEnd), Item(DIT_Table), Line(3), TableItem(),
          Line(4)});

    EXPECT_THAT(LinesIn("."), ElementsAre(1, 4));
}

TEST_F(ItemWalkTest, LinesOfAFillBecomeItsOutline)
{
    const auto begin = Item(DIT_FillBegin);
    const auto end = Item(DIT_FillEnd);
    const auto [a, b, c] = std::array<mgPoint_c, 3>{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};

    // The end before any begin does nothing, the line without a payload adds no side, and the
    // second begin does not discard the side from a to b, so the triangle still closes. The last
    // fill has no end: its two lines form no shell and are not drawn as lines either.
    Walk({end, begin, LineItem(a, b), Item(DIT_Line), begin, LineItem(b, c), LineItem(c, a), end, Line(7),
          begin, LineItem(a, b), LineItem(b, a)});

    EXPECT_THAT(LinesIn("."), ElementsAre(7));
    ASSERT_THAT(GeometryIn("filled"), SizeIs(1));
    EXPECT_THAT(GeometryIn("filled")[0].points, ElementsAre(0, 0, 0, 1, 0, 0, 0, 1, 0));
}

TEST_F(ItemWalkTest, FillIsLitWhateverFilledPolygonsShareItsPen)
{
    const std::vector<mgPoint_c> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    DisplayItemList region = {Item(DIT_FillBegin)};
    for (std::size_t i = 0; i < square.size(); ++i)
        region.push_back(LineItem(square[i], square[(i + 1) % square.size()]));
    region.push_back(Item(DIT_FillEnd));
    const auto polygon = Item(DIT_Polygon, PolygonRecord{true, square});

    // Both orders are tried because whichever comes first makes segments that the other then
    // finds. Turning the lights off for the polygon must not reach the shell, which is to have no
    // lights setting in force.
    for (const bool polygonFirst : {false, true}) {
        const std::string name = polygonFirst ? "polygonFirst" : "regionFirst";
        const SegmentScope segment(name);
        DisplayItemList items = {PenItem(3)};
        if (polygonFirst)
            items.push_back(polygon);
        items.insert(items.end(), region.begin(), region.end());
        if (!polygonFirst)
            items.push_back(polygon);

        Walk(items);

        const SceneKey shell = GeometryKey(name, GeometryType::Shell);
        EXPECT_EQ(DrawnWith(shell, Attribute::Visibility, "lights"), "") << name;
        EXPECT_EQ(DrawnWith(shell, Attribute::Visibility, "faces"), "on") << name;
        EXPECT_EQ(DrawnWith(GeometryKey(name, GeometryType::Polygon), Attribute::Visibility, "lights"), "off")
            << name;
    }
}

TEST_F(ItemWalkTest, HyperlinkBelongsToTheNearestTextBeforeIt)
{
    const DisplayItemList items = {
        HyperlinkItem(L"nobody's"), TextBlockItem(L"linked"),
        HyperlinkItem(L"first"),    Line(1),
        HyperlinkItem(L"second"),   TextBlockItem(L"plain"),
        TextItem(L"entity"),        HyperlinkItem(L"third"),
    };

    // Texts and links are both known by the address of their payload. For the linked text "second"
    // replaces "first", and Line(1) between them makes no difference. The link ahead of any text
    // has no owner, and the third goes to the text entity, not to the plain block before it.
    EXPECT_THAT(CollectHyperlinkOwners(items),
                UnorderedElementsAre(Pair(items[1].payload.get(), items[4].payload.get()),
                                     Pair(items[6].payload.get(), items[7].payload.get())));
    Walk(items);
    // Of the two owners, only the linked text block yields a segment that this pattern finds.
    const std::vector<std::string> links = FindSegments("*/*/hyperlink*");
    ASSERT_THAT(links, SizeIs(1));
    EXPECT_EQ(Option(links[0], "URLLink"), "second");
    EXPECT_THAT(GeometryIn(links[0]), SizeIs(1));
}

TEST_F(ItemWalkTest, OnlyNotesTakeTheDepthOfTheViewsBefore)
{
    g_drawingStyle.depthOffset = -2;

    // Text between NotesOn and NotesOff is set at the depth offset, z = -2; text after it is back
    // at 0.
    Walk({FontItem(), Item(DIT_TextDepth), Item(DIT_NotesOn), TextItem(L"behind"), Item(DIT_NotesOff),
          TextItem(L"in front")});

    ASSERT_THAT(GeometryIn("."), SizeIs(2));
    EXPECT_EQ(GeometryIn(".")[0].points[2], -2);
    EXPECT_EQ(GeometryIn(".")[1].points[2], 0);
    EXPECT_TRUE(g_drawingStyle.notesBehindSheet);
}

TEST_F(ItemWalkTest, ArcsAreFlattenedInDrawingsAndOutsideFillsOnly)
{
    const auto arc = Item(DIT_CircleArc, CircleRecord{{1, 0, 0.5}, {0, 1, 0}});
    // The arc starts at z = 0.5, which survives unless the walk flattens it to 0. Arcs of earlier
    // calls stay in the segment, so the newest one is read from the back.
    const auto isFlattened = [&](const DisplayItemList& items, HoopsView* view) {
        Walk(items, view);
        return GeometryIn(".").back().points[2] == 0;
    };

    EXPECT_FALSE(isFlattened({arc}, &setting.view));
    EXPECT_TRUE(isFlattened({arc}, nullptr));
    EXPECT_FALSE(isFlattened({Item(DIT_FillBegin), arc}, nullptr));
    // With the same view as in the first case, the drawing's extension alone changes the result,
    // and it counts in upper case too.
    document.model.fileName = "plate.QRXDRW";
    EXPECT_TRUE(isFlattened({arc}, &setting.view));
}

TEST_F(ItemWalkTest, NoOrderOfItemsUnbalancesTheOpenSegmentsOrLeavesTheModel)
{
    DisplayItemList stock = {
        PenItem(3),
        Item(DIT_LineStyle, uoDisplayUserPen_c{.layer = 2}),
        FontItem(),
        LineItem(),
        TextItem(L"text"),
        TableItem(),
        TableItem(TableKind::Hole, /*visible=*/false),
        AnnotationBeginItem(AnnotationKind::Dimension),
        AnnotationBeginItem(AnnotationKind::Annotation),
        AnnotationBeginItem(AnnotationKind{3}),
        AnnotationEndItem(),
        Item(DIT_ViewNormal, ViewNormalRecord()),
        Item(DIT_WeldBead, uoDisplayPipeSpline_c()),
        Item(DIT_CenterOfMass, CenterOfMassRecord()),
    };
    // Adds the types from DIT_Marker to DIT_CenterOfMass once more without a payload, so the walk
    // also meets items that have nothing to draw from.
    for (int type = DIT_Marker; type <= DIT_CenterOfMass; ++type)
        stock.push_back(Item(DisplayItemType{type}));
    const uiLayerMgr_c layers;
    const std::vector<std::string> topLevel = ChildNames("/");

    // The standard fixes this generator's output for a given seed, so a failing round can be found
    // again by its number.
    std::mt19937 random(1); // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (int round = 0; round < 2000; ++round) {
        DisplayItemList items(1 + random() % 24);
        for (uoDisplayItem_c& item : items)
            item = stock[random() % stock.size()];

        // Even rounds walk the list inside an open layer segment with a layer manager set; odd
        // rounds draw a whole 2D model below "view".
        const bool isDrawing = round % 2 == 0;
        g_current2DModelKey = kNoKey;
        g_drawingStyle.layerMgr = isDrawing ? &layers : nullptr;
        {
            const SegmentScope open(isDrawing ? "view/2dmodel/layer-1" : "view");
            isDrawing ? void(Walk(items)) : Draw(items);

            // Two are open here: the scope's segment and the one beneath it. A random list can
            // stop in the middle of a table or an annotation, and whatever it opened must be
            // closed by now.
            ASSERT_EQ(OpenSegmentCount(), 2) << "round " << round;
            ASSERT_EQ(viewer.thread.kit.Open().key, open.Key()) << "round " << round;
        }
        ASSERT_THAT(ChildNames("view"), ElementsAre(testing::StrCaseEq("2dmodel"))) << "round " << round;
        // Each round is a document of its own, which would otherwise colour the last one's segments anew.
        viewer.thread.kit.DeleteSegment("view");
        g_drawingStyle.Reset();
    }
    // Anything drawn outside "view" would show up here as a new name.
    EXPECT_EQ(ChildNames("/"), topLevel);
}
