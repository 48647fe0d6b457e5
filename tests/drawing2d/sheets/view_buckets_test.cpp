/*
 * Draws single view buckets and arrays of them, and checks which segment each edge lands in and
 * with which colour, pattern and weight. Edges are drawn by set below modelitems and other items
 * below nonmodelitems. A layer of the current view can move an edge to another segment, and an
 * edge's own line record or a display record found by its id can change its look. Tests of layers
 * go through DrawInView, which sets the current view and the layer manager in g_drawingStyle
 * first; the others call Draw directly.
 */
#include "drawing2d/sheets/view_buckets.h"

#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "platform/viewer/options.h"
#include "tests/drawing2d/style/style_test.h"
#include "tests/support/item_list.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// A line at the height of its id.
gcBucketPoly_c Edge(int id, std::shared_ptr<moLineViz_c> lineViz = nullptr)
{
    // The id doubles as the y of both ends, so IdsIn and EdgeKey can recognise a drawn edge by its
    // geometry alone. Ids within one test should therefore differ, unless the edges are looked up
    // by segment.
    const auto y = static_cast<double>(id);
    return {{{0, y}, {1, y}}, std::move(lineViz), id};
}

gcBucketPoly_c Square(double low, double high, bool newRegion)
{
    // The first corner is repeated at the end to close the outline, which makes five points for
    // four corners.
    return {.points = {{low, low}, {high, low}, {high, high}, {low, high}, {low, low}},
            .newRegion = newRegion};
}

std::shared_ptr<LayerDisplayRecord> Display(LayerDisplayRecord record)
{
    return std::make_shared<LayerDisplayRecord>(std::move(record));
}

std::shared_ptr<moLineViz_c> LineViz(moLineViz_c record)
{
    return std::make_shared<moLineViz_c>(std::move(record));
}

class ViewBucketsTest : public StyleTest {
protected:
    void Draw(EdgeMask mask = kAllEdges) { DrawViewBucket(&bucket, &lineFonts, &lineStyles, mask); }

    void DrawInView()
    {
        g_drawingStyle.currentView = &view;
        g_drawingStyle.layerMgr = &layers;
        // Edges that no layer claims stay in this open segment, so the tests find them below
        // layer-1.
        const SegmentScope defaultLayer("2dmodel/layer-1");
        Draw();
    }

    std::vector<int> IdsIn(const std::string& path)
    {
        std::vector<int> ids;
        for (const standin::Geometry& line : GeometryIn(path))
            ids.push_back(static_cast<int>(line.points[1]));
        return ids;
    }

    /// The edge that Edge made for the id.
    SceneKey EdgeKey(int id)
    {
        // Searches the whole scene below the current segment, wherever a layer may have put the
        // edge.
        return GeometryKeyWhere(
            ".", [&](const standin::Geometry& edge) { return edge.points[1] == static_cast<float>(id); });
    }

    /// How the edge is drawn. Its edges are drawn with the pattern and the weight of its lines.
    LineLook DrawnLook(int id)
    {
        using enum standin::Attribute;
        // These are the values that hold for the edge itself, with those it inherits, whereas
        // LookOf reads what one segment sets. A test may need both, as a nested segment can
        // override its parent.
        const SceneKey edge = EdgeKey(id);
        EXPECT_EQ(DrawnWith(edge, EdgePattern), DrawnWith(edge, LinePattern)) << id;
        EXPECT_EQ(DrawnWith(edge, EdgeWeight), DrawnWith(edge, LineWeight)) << id;
        return {DrawnWith(edge, Color, "lines/diffuse"), DrawnWith(edge, LinePattern),
                DrawnWith(edge, LineWeight)};
    }

    standin::Segment& OwnerOfEdge(int id) { return viewer.tree.OwnerOf(EdgeKey(id)); }

    std::string OnlyChildOf(const std::string& path)
    {
        // The tests don't fix the name of the segment for a pen, but there must be exactly one.
        // The check doesn't end the test, and at throws if there is no child.
        EXPECT_THAT(ChildNames(path), SizeIs(1));
        return path + "/" + ChildNames(path).at(0);
    }

    uiViewBucket_c bucket{.data = BucketData()};
    // Refers into bucket, so it must be declared after it, and it holds only while bucket.data has
    // a value.
    BucketData& data = *bucket.data;
    CDrwgDisplayLists::uiView_c view;
};

} // namespace

TEST_F(ViewBucketsTest, EachSetHasItsSegmentAndItsLineFont)
{
    // Each set gets one edge, in the order in which the data's members are declared, so the id
    // tells which set an edge came from.
    data = {{Edge(1)}, {Edge(2)}, {Edge(3)}, {Edge(4)}, {Edge(5)},
            {Edge(6)}, {Edge(7)}, {Edge(8)}, {Edge(9)}, {Edge(10)}};
    // The first width counts standard widths from 0, so 3 gives weight 4. A second width above
    // zero is a custom one and is used as it is, so {0, 7} gives 7. Sets without a font here keep
    // their defaults.
    lineFonts.fonts = {{L"Crosshatch", {L"STITCH", {0, 7}}}, {L"TanHidden", {L"DASHED", {3}}}};
    Draw();

    const struct {
        std::string segment;
        int id;
        const char* pattern;
        const char* weight;
    } sets[] = {
        {"SilhBucket", 1, "continuous", "2"},  {"SilhHBucket", 2, "hidden", "1"},
        {"WireBucket", 3, "continuous", "2"},  {"HiddenBucket", 4, "hidden", "1"},
        {"HatchBucket", 5, "stitch", "7"},     {"AuxBucket", 6, "continuous", "2"},
        {"TanVBucket", 7, "continuous", "2"},  {"TanVWithFontBucket", 7, "phantom", "1"},
        {"TanHBucket", 8, "dashed", "4"},      {"ExplodeVBucket", 9, "chain", "1"},
        {"ExplodeHBucket", 10, "hidden", "1"},
    };
    std::vector<std::string> names;
    for (const auto& [segment, id, pattern, weight] : sets) {
        EXPECT_THAT(IdsIn("modelitems/" + segment), ElementsAre(id));
        EXPECT_EQ(LookOf("modelitems/" + segment), LineLook("", pattern, weight)) << segment;
        names.push_back(segment);
    }
    // There are no fills in the data, but their segment is made all the same.
    names.emplace_back("SolidFillBucket");
    EXPECT_EQ(ChildNames("modelitems"), names);
}

TEST_F(ViewBucketsTest, ModeDecidesWhatBecomesOfHiddenEdges)
{
    const ScopedValue greyed(VantixOptions::GetOptions().greyedColor, 0xFF0000);
    data.firstItems = {LineItem()};
    const std::vector<std::string> all = {"WireBucket", "HiddenBucket"};
    const std::vector<std::string> greyedOut = {"WireBucket", "greyed"};
    const std::vector<std::string> visible = {"WireBucket"};
    // The entries begin with mode -1, so the one for a mode is at mode + 1. Modes 0 to 5 draw
    // edges: 0 keeps hidden ones as they are, 1 and 2 grey them, and 3 to 5 drop them. Outside
    // that range no edge set is drawn, but the items still are.
    const std::vector<std::string> expected[] = {{},      all,     greyedOut, greyedOut,
                                                 visible, visible, visible,   {}};

    for (int mode = -1; mode <= 6; ++mode) {
        const std::string name = std::to_string(mode);
        const SegmentScope segment(name);
        bucket.mode = DisplayMode{mode};
        Draw(EdgeBit::Wire | EdgeBit::Hidden);
        EXPECT_EQ(ChildNames(name + "/modelitems"), expected[mode + 1]) << mode;
        EXPECT_THAT(GeometryIn(name + "/nonmodelitems/DLbucket"), SizeIs(1));
    }
    EXPECT_THAT(ChildNames("1/modelitems/greyed"), ElementsAre("HiddenBucket"));
    // The colour number has red in its lowest byte, so 0xFF0000 is blue.
    EXPECT_EQ(LookOf("1/modelitems/greyed").color, kBlueText);
}

TEST_F(ViewBucketsTest, SublistsKeepTheirPositionsAndTheMask)
{
    // From here on the fixture's data refers to nothing, so this test works on bucket alone.
    bucket.data.reset();
    bucket.sublists.resize(3);
    // Position 0 stays empty and gets no segment, yet the names still begin with sublist1 because
    // they follow the position. This sublist has flags 2: its segment is made, but nothing is
    // drawn into it.
    bucket.sublists[1] = std::make_unique<uiViewBucket_c>(uiViewBucket_c{.flags = 2, .data = BucketData()});
    bucket.sublists[2] = std::make_unique<uiViewBucket_c>(
        uiViewBucket_c{.data = BucketData{.firstItems = {LineItem({0, 1}, {1, 1})},
                                          .secondItems = {LineItem({0, 2}, {1, 2})}}});
    Draw(EdgeBit::Hatch);

    EXPECT_THAT(ChildNames("modelitems"), ElementsAre("sublist1", "sublist2"));
    EXPECT_THAT(ChildNames("modelitems/sublist1"), IsEmpty());
    EXPECT_THAT(ChildNames("modelitems/sublist2/modelitems"), ElementsAre("HatchBucket"));
    // The first and the second list are drawn one after the other into the same segment.
    EXPECT_THAT(IdsIn("modelitems/sublist2/nonmodelitems/DLbucket"), ElementsAre(1, 2));
}

TEST_F(ViewBucketsTest, AssemblyWireframePlacesEachComponent)
{
    // Entry 0 stays empty and draws nothing. Component 0 has no bucket, yet it still gets its
    // segment, so the numbers match the positions in the array.
    ViewBucketArray buckets(3);
    buckets[1] = uiViewBucket_c{.data = BucketData{.wire = {Edge(1)}}};
    auto& components = buckets[2].emplace<uoTempAssemblyWFRDataArray_c>(2);
    components[1] = {mg_TranslateXform({1, 2, 3}), std::make_unique<uiViewBucket_c>(uiViewBucket_c{
                                                       .data = BucketData{.hidden = {Edge(2)}}})};
    DrawBucketArray(buckets, nullptr, &lineStyles);

    EXPECT_THAT(ChildNames("."), ElementsAre("modelitems", "nonmodelitems", "component0", "component1"));
    EXPECT_THAT(IdsIn("."), ElementsAre(1, 2));
    EXPECT_THAT(*SegmentAt("component1").matrix,
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
}

TEST_F(ViewBucketsTest, ComponentsOfTwoWireframesKeepTheirOwnPlacements)
{
    ViewBucketArray buckets(2);
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        auto& components = buckets[i].emplace<uoTempAssemblyWFRDataArray_c>(1);
        components[0] = {
            mg_TranslateXform({1.0 + static_cast<double>(i), 0, 0}),
            std::make_unique<uiViewBucket_c>(uiViewBucket_c{.data = BucketData{.wire = {Edge(1)}}})};
    }
    DrawBucketArray(buckets, nullptr, &lineStyles);

    // The count runs on from one wireframe to the next. If it began again, both would use
    // component0, and the second matrix would replace the first, putting both edges at x = 2.
    EXPECT_THAT(ChildNames("."), ElementsAre("component0", "component1"));
    for (const int number : {0, 1}) {
        const float x = 1.0F + static_cast<float>(number);
        EXPECT_THAT(*SegmentAt("component" + std::to_string(number)).matrix,
                    MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, 0, 0, 1}));
    }
}

TEST_F(ViewBucketsTest, WithoutLineStylesOnlyFillsAreDrawn)
{
    data.wire = {Edge(1)};
    // The second square doesn't begin a region, so it becomes a hole in the first. The empty
    // polygon is skipped, and the last square begins a region of its own.
    data.solidFill = {Square(0, 3, true), Square(1, 2, false), {}, Square(5, 6, true)};
    DrawViewBucket(&bucket, nullptr, nullptr, kAllEdges);

    const std::vector<standin::Geometry> regions = GeometryIn("modelitems/SolidFillBucket/filled");
    ASSERT_THAT(regions, SizeIs(2));
    // Each face begins with its number of points, negative for a hole: 4 and the points 0 to 3,
    // then -4 and the points 4 to 7. The repeated closing points are gone, which leaves eight
    // points.
    EXPECT_THAT(std::get<standin::SurfaceDetails>(regions[0].details).faces,
                ElementsAre(4, 0, 1, 2, 3, -4, 4, 5, 6, 7));
    EXPECT_THAT(regions[1].points, Near({5, 5, 0, 6, 5, 0, 6, 6, 0, 5, 6, 0}));
    // The two fills are all there is: the wire edge isn't drawn without line styles.
    EXPECT_THAT(GeometryIn("."), SizeIs(2));
}

TEST_F(ViewBucketsTest, EdgesThatShareALookShareASegment)
{
    const auto red = LineViz({L"CENTER", {0, 4}, 0x0000FF});
    // Edge 2 is invisible and is neither drawn nor counted, so edge 3 gets lineviz2. Its pattern
    // name is unknown and sets no pattern, and its negative width gives weight 0.
    data.wire = {Edge(1, red), Edge(2, LineViz({.visible = false})), Edge(3, LineViz({L"?", {0, -3}})),
                 Edge(4, red)};
    Draw();

    EXPECT_THAT(ChildNames("modelitems/WireBucket"), ElementsAre("lineviz1", "lineviz2"));
    // Edge 4 joins edge 1 in the first segment, so it comes before edge 3.
    EXPECT_THAT(IdsIn("modelitems"), ElementsAre(1, 4, 3));
    EXPECT_EQ(LookOf("modelitems/WireBucket/lineviz1"), LineLook(kRedText, "center", "4"));
    EXPECT_EQ(LookOf("modelitems/WireBucket/lineviz2"), LineLook("", "", "0"));
}

TEST_F(ViewBucketsTest, EdgeGoesToTheLastLayerThatListsIt)
{
    // Edge 2 is on two layers and goes to the later one. Edge 3 is on none, and the layer of edge
    // 4 has no record, so both stay on layer-1.
    view.layers = {{{1, 2}, Display({.layer = 1, .color = 0x0000FF, .lineStyleIndex = 4, .width = {2}})},
                   {{2}, Display({.layer = 3})},
                   {{4}, nullptr}};
    bucket.visiblePen = 5;
    data.wire = {Edge(1), Edge(2), Edge(3), Edge(4)};
    DrawInView();

    EXPECT_THAT(IdsIn("2dmodel/layer1"), ElementsAre(1));
    EXPECT_THAT(IdsIn("2dmodel/layer3"), ElementsAre(2));
    EXPECT_THAT(IdsIn("2dmodel/layer-1"), ElementsAre(3, 4));
    EXPECT_EQ(LayerOptions("2dmodel/layer1"), "Outline on on");
    // Style index 4 gives the center pattern, and a standard width of 2 gives weight 3.
    EXPECT_EQ(LookOf(OnlyChildOf("2dmodel/layer1/modelitems/WireBucket")), LineLook(kRedText, "center", "3"));
    // A layer without a display record draws in the set's pen, and inherits the set's pattern.
    EXPECT_EQ(LookOf(OnlyChildOf("2dmodel/layer-1/modelitems/WireBucket")), LineLook(kBlueText, "", "1"));
}

TEST_F(ViewBucketsTest, ViewThatListsNoEdgesLiesOnItsFirstLayer)
{
    // Neither layer names an edge, so the first takes them all and the second gets no segment. The
    // first line font serves the visible set and the second the hidden one: widths 4 and 0 give
    // weights 5 and 1.
    view.layers = {{{}, Display({.layer = 3, .lineFonts = {{L"CHAIN", {4}}, {L"STITCH", {0}}}})},
                   {{}, Display({.layer = 1})}};
    data.wire = {Edge(1)};
    data.hidden = {Edge(2)};
    DrawInView();

    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("layer-1", "layer3"));
    EXPECT_EQ(LookOf(OnlyChildOf("2dmodel/layer3/modelitems/WireBucket")),
              LineLook(kBlackText, "chain", "5"));
    EXPECT_EQ(LookOf(OnlyChildOf("2dmodel/layer3/modelitems/HiddenBucket")),
              LineLook(kBlackText, "stitch", "1"));
}

TEST_F(ViewBucketsTest, EdgeWithAPenOfItsOwnUsesItOnlyWhenOnNoLayer)
{
    const auto own = Display(
        {.layer = 3, .flags = 6, .color = 0x0000FF, .width = {2}, .lineFonts = {{L"CHAIN"}}, .ownPen = true});
    // Edges 1 and 2 share one record, but edge 2 is also listed by a layer, and the layer wins.
    // The record of edge 3 has the pen flag and a colour but no layer, width or line font, so its
    // edge stays on layer-1 in the bucket's blue pen.
    view.displayByPolylineId = {{1, own}, {2, own}, {3, Display({.color = 0x0000FF, .ownPen = true})}};
    view.layers = {{{2}, Display({.layer = 1, .lineFonts = {{L"STITCH", {0, 8}}}})}};
    bucket.visiblePen = 5;
    data.wire = {Edge(1), Edge(2), Edge(3)};
    DrawInView();

    EXPECT_EQ(DrawnLook(1), LineLook(kRedText, "chain", "3"));
    EXPECT_EQ(DrawnLook(2), LineLook(kBlackText, "stitch", "8"));
    EXPECT_EQ(DrawnLook(3), LineLook(kBlueText, "continuous", "1"));
    EXPECT_THAT(standin::SceneTree::PathOf(OwnerOfEdge(1)), HasSubstr("/2dmodel/layer3/"));
    EXPECT_THAT(standin::SceneTree::PathOf(OwnerOfEdge(2)), HasSubstr("/2dmodel/layer1/"));
    EXPECT_THAT(standin::SceneTree::PathOf(OwnerOfEdge(3)), HasSubstr("/2dmodel/layer-1/"));
}

TEST_F(ViewBucketsTest, OwnLookHoldsOverTheDisplayRecordWhereItSaysSomething)
{
    const std::vector<uiLFConfig_c> fonts = {{L"CHAIN", {4}}};
    // Edge 1 is on no layer and edge 2 on one without a display record, so both use the one found by id.
    view.layers = {{{2}, nullptr}};
    view.displayByPolylineId = {{1, Display({.lineFonts = fonts})},
                                {2, Display({.lineFonts = fonts})},
                                {3, Display({.flags = 6, .lineFonts = fonts})},
                                {4, Display({.lineFonts = fonts})},
                                {5, nullptr}};
    for (const int id : {1, 2, 3})
        data.wire.push_back(Edge(id, LineViz({L"", {0, 0}})));
    data.wire.push_back(Edge(4, LineViz({L"CENTER", {1}})));
    data.wire.push_back(Edge(5));
    DrawInView();

    EXPECT_EQ(DrawnLook(1), LineLook("", "chain", "5"));
    EXPECT_EQ(DrawnLook(2), LineLook(kBlackText, "chain", "5"));
    // With flags 6 in its display record, the edge's own values hold even where they are empty:
    // continuous and weight 0.
    EXPECT_EQ(DrawnLook(3), LineLook("", "continuous", "0"));
    EXPECT_EQ(DrawnLook(4), LineLook("", "center", "2"));
    // An empty display record counts as none, so the edge keeps the look of the wire set.
    EXPECT_EQ(DrawnLook(5), LineLook("", "continuous", "2"));
    EXPECT_THAT(IdsIn("2dmodel/layer-1/modelitems/WireBucket/"), ElementsAre(5, 1, 2, 3, 4));
}

TEST_F(ViewBucketsTest, EdgeWhoseRecordSetsItsLookLeavesTheLayersSegmentAsItWas)
{
    // The layer's line font has a custom width, which its pen takes as the standard width of 2.
    view.layers = {{{1, 2, 3, 4}, Display({.layer = 1, .lineFonts = {{L"CHAIN", {2, 9}}}})}};
    view.displayByPolylineId = {{1, Display({})}, {3, Display({})}, {4, Display({.flags = 4})}};
    data.wire = {Edge(1), Edge(2), Edge(3), Edge(4, LineViz({L"", {5}}))};
    DrawInView();

    EXPECT_EQ(DrawnLook(1), LineLook(kBlackText, "chain", "9"));
    // Edge 2 has no record of its own and keeps the layer's pen, in which the standard width of 2
    // gives weight 3. For edges 1 and 3 the layer's line font is resolved in full, so its custom
    // width of 9 holds.
    EXPECT_EQ(DrawnLook(2), LineLook(kBlackText, "chain", "3"));
    EXPECT_EQ(DrawnLook(3), LineLook(kBlackText, "chain", "9"));
    // The edge's own width of 5 gives weight 6, while its empty pattern name leaves the layer's
    // chain in place.
    EXPECT_EQ(DrawnLook(4), LineLook(kBlackText, "chain", "6"));
    // Edges that resolve alike share a segment, below the one of the edges that keep the layer's look.
    EXPECT_EQ(&OwnerOfEdge(1), &OwnerOfEdge(3));
    EXPECT_EQ(OwnerOfEdge(1).owner, &OwnerOfEdge(2));
}

TEST_F(ViewBucketsTest, EdgesOfOnePatternKeepTheirOwnWeights)
{
    // On no layer of the view, each edge takes the line font of the record found by its id.
    view.layers = {{{9}, nullptr}};
    view.displayByPolylineId = {{1, Display({.lineFonts = {{L"CHAIN", {0, 9}}}})},
                                {2, Display({.lineFonts = {{L"CHAIN", {0, 5}}}})}};
    data.wire = {Edge(1), Edge(2)};
    DrawInView();

    EXPECT_EQ(DrawnLook(1).pattern, "chain");
    // Both fonts have the same pattern, so edges grouped by pattern alone would end up with one
    // weight, and one of the two checks would fail.
    EXPECT_EQ(DrawnLook(1).weight, "9");
    EXPECT_EQ(DrawnLook(2).pattern, "chain");
    EXPECT_EQ(DrawnLook(2).weight, "5");
}

TEST_F(ViewBucketsTest, EdgesWithOneOwnPenShareItsSegmentAndTheirLineFontsLook)
{
    // The standard width in width and in the line font gives the pen weight 3, but the custom
    // width of the line font is 9. The pen's segment shows the first and the edges are drawn with
    // the second.
    const auto own = Display({.layer = 3, .width = {2}, .lineFonts = {{L"CHAIN", {2, 9}}}, .ownPen = true});
    view.layers = {{{9}, Display({.layer = 1})}};
    view.displayByPolylineId = {{1, own}, {2, own}};
    data.wire = {Edge(1), Edge(2)};
    DrawInView();

    for (const int id : {1, 2})
        EXPECT_EQ(DrawnLook(id), LineLook(kBlackText, "chain", "9")) << id;
    // One record serves both edges, so they must lie in the same segment and not in one each.
    EXPECT_EQ(&OwnerOfEdge(1), &OwnerOfEdge(2));
    EXPECT_EQ(LookOf(OnlyChildOf("2dmodel/layer3/modelitems/WireBucket")),
              LineLook(kBlackText, "chain", "3"));
}
