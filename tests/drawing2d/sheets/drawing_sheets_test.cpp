/*
 * Builds whole drawings with BuildDrawingSheets and reads the segment tree back, to pin down how
 * sheets, views, models and clip regions are laid out. A test fills the fixture's drawing, which
 * begins with one sheet, then calls Build and looks below paths such as sheet0/view0. A shown view
 * has a 3dmodel segment for its model and a 2dmodel segment for its edges and items, and several
 * tests check that the two agree in place or depth. The global g_drawingStyle also takes part, so
 * some tests set it before Build or check it afterwards.
 */
#include "drawing2d/sheets/drawing_sheets.h"

#include "addin/core/graphics.h"
#include "addin/core/record_numbers.h"
#include "addin/core/segments.h"
#include "platform/foundation/format.h"
#include "platform/reader/document.h"
#include "tests/drawing2d/style/style_test.h"
#include "tests/support/item_list.h"
#include "tests/support/test_document.h"

using CDrwgDisplayLists::uiView_c;
using standin::Attribute;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Called without an argument, this gives a bucket that has data but no edges or items. That
// differs from a view with no bucket at all, which OnlyModelIsShownWithoutIndexesExceptInSections
// relies on.
std::unique_ptr<uiViewBucket_c> Bucket(BucketData data = {})
{
    return std::make_unique<uiViewBucket_c>(uiViewBucket_c{.data = std::move(data)});
}

const gcBucketPoly_c kEdge = {{{0, 0}, {1, 0}}};

class DrawingSheetsTest : public StyleTest {
protected:
    DrawingSheetsTest()
    {
        drawing.document = &source;
        drawing.layerMgr = std::make_shared<uiLayerMgr_c>(layers);
        AddSheet();
    }

    SheetData& AddSheet(SheetData sheet = {})
    {
        // The sheet is owned through a pointer, so the returned reference stays valid when more
        // sheets are added.
        return *drawing.sheets.emplace_back(std::make_unique<SheetData>(std::move(sheet)));
    }

    uiView_c& AddView(uiView_c view = {}) { return drawing.views.emplace_back(std::move(view)); }

    /// Of two bodies, with the ids 0 and 1. The first reaches from z = 0 to z = 1.
    ModelDisplayData& AddPart()
    {
        ModelDisplayData& part = *drawing.referencedModels.emplace_back(std::make_unique<ModelDisplayData>());
        part.bodies = std::make_shared<uoTempPartTessData_c>();
        for (const int id : {0, 1})
            part.bodies->bodies.push_back(std::make_shared<uoTempBodyTessData_c>(uoTempBodyTessData_c{id}));

        // The line goes into a shared segment named after the record number of the body, not into
        // a view. The second body gets no geometry but still counts as an instance where a view
        // shows it.
        const SegmentScope body(LoadEString("shared/body%d", RecordNumber(part.bodies->bodies[0].get())));
        Graphics().InsertLine({0, 0, 0}, {0, 0, 1});
        return part;
    }

    void Build() { BuildDrawingSheets(document, drawing, &lineStyles, m_processedItems); }

    static std::string View(int number) { return "sheet0/view" + std::to_string(number); }

    /// For each view, how many bodies it shows.
    std::vector<std::size_t> InstanceCounts()
    {
        std::vector<std::size_t> counts;
        // Stops at the first number that has no view, so it relies on views being numbered without
        // gaps.
        for (int number = 0; Exists(View(number)); ++number)
            counts.push_back(FindSegments(View(number) + "/3dmodel/includes/layer-1/instance*").size());
        return counts;
    }

    TestDocument source;
    ModelDisplayData drawing{ModelDisplayData::Kind::Drawing};

private:
    // Lives as long as the test, so a second Build in the same test is handed the same object.
    ProcessedItems m_processedItems;
};

} // namespace

TEST_F(DrawingSheetsTest, OnlyTheActiveSheetIsVisible)
{
    // The name holds a comma, an equals sign and backquotes, and must be read back unchanged.
    AddSheet({0.42, 0.297, L"A, B = `C`"});
    // This adds an empty pointer. It must still count as a sheet, so it becomes sheet2 and is
    // named Sheet3, after its index plus one.
    drawing.sheets.emplace_back();
    drawing.activeSheet = 1;
    Build();

    EXPECT_THAT(SegmentAt("sheet1").attributes, IsEmpty());
    EXPECT_EQ(Option("sheet1", "name"), "A, B = `C`");
    EXPECT_EQ(Option("sheet1", "fit width") + " " + Option("sheet1", "fit height"), "0.420000 0.297000");
    EXPECT_EQ(Option("sheet1/BorderView0", "name"), "Sheet Format");
    for (const auto& [sheet, name] : {std::pair("sheet0", "Sheet1"), {"sheet2", "Sheet3"}}) {
        EXPECT_THAT(Texts(sheet, Attribute::Visibility), ElementsAre("off"));
        EXPECT_THAT(Texts(sheet, Attribute::RenderingOptions), ElementsAre("attribute lock=(visibility)"));
        EXPECT_EQ(Option(sheet, "name"), name);
        // An inactive sheet carries its name and no other option, so its width and height are not
        // there to be read.
        EXPECT_THAT(SegmentAt(sheet).options, SizeIs(1));
    }
}

TEST_F(DrawingSheetsTest, FirstSheetStandsInForAnActiveOneThatIsMissing)
{
    // The one sheet has index 0, so 1 is out of range. The build must also manage without a layer
    // manager.
    drawing.activeSheet = 1;
    drawing.layerMgr = nullptr;
    Build();

    EXPECT_THAT(Texts("sheet0", Attribute::Visibility), IsEmpty());
}

TEST_F(DrawingSheetsTest, SheetFormatHasEveryNamedLayer)
{
    // The pen puts the line on layer 3, so layer3 comes into being while the items are drawn. The
    // other named layers are added after that, which is why layer3 stands before layer1 in the
    // expected order.
    drawing.sheets[0]->bucket =
        Bucket({.firstItems = {Item(DIT_LineStyle, uoDisplayUserPen_c{.layer = 3}), LineItem()}});
    Build();

    const std::string model = "sheet0/BorderView0/2dmodel/";
    EXPECT_THAT(ChildNames(model), ElementsAre("layer-1", "layer3", "layer1", "layer2"));
    EXPECT_EQ(LookOf(model + "layer-1").color, kBlackText);
    EXPECT_EQ(LayerOptions(model + "layer1"), "Outline on on");
    EXPECT_THAT(SegmentAt(model + "layer2").options, IsEmpty());
    EXPECT_EQ(LayerOptions(model + "layer3"), "Notes off off");
    EXPECT_THAT(GeometryIn(model + "layer3/nonmodelitems/DLbucket"), SizeIs(1));
    // Once the build has ended, the global style must no longer point to the layer manager of this
    // drawing.
    EXPECT_EQ(g_drawingStyle.layerMgr, nullptr);
}

TEST_F(DrawingSheetsTest, NotesLieBehindEverySheetFromTheFirstThatHasThem)
{
    // Sheet 1 alone has notes items. Sheet 0 comes before them and gets no notesBehindSheet, while
    // sheet 2 gets one without notes of its own because the state carries over from sheet to
    // sheet.
    AddSheet({.bucket = Bucket({.firstItems = {Item(DIT_NotesOn), Item(DIT_NotesOff)}})});
    AddSheet();
    g_drawingStyle.notesBehindSheet = true;
    Build();

    EXPECT_THAT(ChildNames("sheet0"), ElementsAre("BorderView0"));
    EXPECT_THAT(ChildNames("sheet1"), ElementsAre("BorderView0", "notesBehindSheet"));
    EXPECT_THAT(ChildNames("sheet2"), ElementsAre("BorderView0", "notesBehindSheet"));
}

TEST_F(DrawingSheetsTest, ViewsAreNumberedAsShownAndNamedAsStored)
{
    AddSheet();
    // The first and the last view are shown. Types 1 and 2 are left out, and so are the sheet
    // indexes 2 and -1, as there are two sheets. The segment number counts shown views, 0 and 1,
    // while the name counts stored ones, so the last is view1 but Drawing View6.
    for (const auto& [type, sheetIndex] : {std::pair(3, 1), {1, 0}, {2, 0}, {3, 2}, {3, -1}, {0, 0}})
        AddView({type, sheetIndex});
    Build();

    // Views are drawn before the sheet formats, and the first view lies on sheet 1, so that
    // sheet's segment is made first. For the same reason view1 stands before BorderView0.
    EXPECT_THAT(ChildNames("."), ElementsAre("sheet1", "sheet0"));
    EXPECT_THAT(ChildNames("sheet0"), ElementsAre("view1", "BorderView0"));
    EXPECT_THAT(ChildNames("sheet0/view1"), ElementsAre("3dmodel", "2dmodel"));
    EXPECT_EQ(Option("sheet1/view0", "name"), "Drawing View1");
    EXPECT_EQ(Option("sheet0/view1", "name"), "Drawing View6");
}

TEST_F(DrawingSheetsTest, DisplayModeIsToldToTheViewer)
{
    // From mode 3 on, the model is shaded whatever the flag says, even in mode 7, whose text is
    // error. Below that the result follows the flag. The high quality text needs edges, an unset
    // flag and version 6100 or later: 6099 gives shadedwithedges, and so does a document without a
    // version history, which the table writes as 0.
    const struct {
        int mode;
        bool shadedFlag;
        bool withEdges;
        int version;
        const char* text;
        bool shaded;
    } cases[] = {
        {0, false, false, 0, "wireframe", false},
        {1, true, true, 0, "hlv", true},
        {2, false, true, 0, "hlr", false},
        {3, false, false, 6100, "shaded", true},
        {3, false, true, 6100, "shadedHighQualityEdges", true},
        {3, false, true, 6099, "shadedwithedges", true},
        {3, false, true, 0, "shadedwithedges", true},
        {3, true, true, 6100, "shadedwithedges", true},
        {4, false, true, 0, "faceted", true},
        {5, false, false, 0, "spinning", true},
        {6, false, false, 0, "view_default", true},
        {7, false, false, 0, "error", true},
        {-1, false, false, 0, "error", false},
    };

    for (const auto& [mode, shadedFlag, withEdges, version, text, shaded] : cases) {
        source.versionHistory = version ? std::optional(moVersionHistory_c{version}) : std::nullopt;
        drawing.views.clear();
        AddView({.displayMode = DisplayMode{mode}, .shaded = shadedFlag, .withEdges = withEdges});
        Build();

        EXPECT_EQ(Option(View(0), "dispmode"), text);
        EXPECT_EQ(Option(View(0), "shaded"), shaded ? "yes" : "") << text;
        EXPECT_EQ(document.model.shaded, shaded) << text;
        // Each case draws into the same segment. Without this, a shaded option from one case could
        // still be there when the next one expects none.
        Graphics().DeleteSegment("sheet0");
    }
}

TEST_F(DrawingSheetsTest, ViewChoosesItsEdgeSets)
{
    // The buckets hold no edges, yet each chosen set still gets its segment, so the segment names
    // alone show the choice.
    AddView({.bucket = Bucket()});
    AddView({.tangentEdgesRemoved = true, .bucket = Bucket()});
    AddView({.tangentEdgesRemoved = true, .tangentEdgesWithFont = true, .bucket = Bucket()});
    AddView({.displayMode = DisplayMode::Shaded, .bucket = Bucket()});
    // The view's mode is -1 here, so the mode of its bucket decides, and the sets are the same as
    // for view 3, which is shaded itself.
    AddView({.displayMode = DisplayMode{-1}, .bucket = Bucket()}).bucket->mode = DisplayMode::Shaded;
    Build();

    const auto tangentSets = [&](int number) {
        std::vector<std::string> names = ChildNames(View(number) + "/2dmodel/layer-1/modelitems");
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Tan"); });
        return names;
    };
    EXPECT_THAT(tangentSets(0), ElementsAre("TanVBucket", "TanHBucket"));
    EXPECT_THAT(tangentSets(1), IsEmpty());
    EXPECT_THAT(tangentSets(2), ElementsAre("TanVWithFontBucket", "TanHBucket"));
    EXPECT_THAT(tangentSets(3), ElementsAre("TanVBucket"));
    EXPECT_THAT(tangentSets(4), ElementsAre("TanVBucket"));
}

TEST_F(DrawingSheetsTest, EdgesOnEveryLayerLieWhereTheModelDoes)
{
    // Variant 0 gives no sign that the edges need scaling. The others give one each: a scale hint
    // on the view, a source reference in the bucket's data, or one on the bucket itself. The edges
    // must land in the same place in all four.
    for (int variant = 0; variant < 4; ++variant) {
        uiView_c& view =
            AddView({.viewXform = {.scale = 2},
                     .sheetXform = mg_TranslateXform({10, 20, 0}),
                     .scaleHint = variant == 1 ? 2.0 : 0.0,
                     .bucket = Bucket({.wire = {kEdge}, .hasSourceReference = variant == 2}),
                     .layers = {{{}, std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{1})}},
                     .boundary = {{0, 0}, {3, 0}, {0, 3}}});
        view.bucket->hasSourceReference = variant == 3;
    }
    Build();

    for (int number = 0; number < 4; ++number) {
        const auto farCorner = [&](const char* layer) {
            HPoint low;
            HPoint high;
            document.GetHoopsView()->ComputeCircumcuboidBySpec(View(number) + "/2dmodel/" + layer, low, high);
            return std::vector{high.x, high.y};
        };
        // The boundary is scaled by 2 and then moved by (10, 20): (3, 0) goes to (16, 20) and (0,
        // 3) to (10, 26). Its outline on layer-1 therefore reaches (16, 26), and the edge on
        // layer1, which ends at (1, 0), reaches (12, 20).
        EXPECT_THAT(SegmentAt(View(number) + "/3dmodel").clipRegion, Near({10, 20, 0, 16, 20, 0, 10, 26, 0}));
        EXPECT_THAT(farCorner("layer-1"), Near({16, 26}));
        EXPECT_THAT(farCorner("layer1"), Near({12, 20}));
        EXPECT_EQ(Option(View(number) + "/2dmodel/layer1/modelitems", "missing qxdl scale"),
                  number ? "2.000000" : "");
    }
    // The outline repeats its first point to close itself. Its points are stored unscaled, so the
    // placement must come from a segment, and the items beside it must not get that matrix.
    EXPECT_THAT(GeometryIn(View(0) + "/2dmodel/layer-1").at(0).points,
                Near({0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0}));
    EXPECT_FALSE(SegmentAt(View(0) + "/2dmodel/layer-1/nonmodelitems").matrix);
}

TEST_F(DrawingSheetsTest, ItemsOfASublistMoveWithItsEdgesAndTheBucketsOwnStayOnTheSheet)
{
    for (const double scaleHint : {0.0, 2.0}) {
        uiView_c& view = AddView({.viewXform = {.scale = 2},
                                  .sheetXform = mg_TranslateXform({10, 20, 0}),
                                  .scaleHint = scaleHint,
                                  .bucket = Bucket({.firstItems = {LineItem({0, 0}, {0, 3})}})});
        view.bucket->sublists.push_back(Bucket({.wire = {kEdge}, .firstItems = {LineItem({0, 0}, {0, 1})}}));
    }
    Build();

    for (int number = 0; number < 2; ++number) {
        HPoint low;
        HPoint high;
        document.GetHoopsView()->ComputeCircumcuboidBySpec(View(number) + "/2dmodel/layer-1/modelitems", low,
                                                           high);
        // The edge ends at (1, 0) and the sublist's line at (0, 1). Scaled by 2 and moved by (10,
        // 20), together they fill the box from (10, 20) to (12, 22), with or without a scale hint.
        EXPECT_THAT((std::vector{low.x, low.y, high.x, high.y}), Near({10, 20, 12, 22})) << number;
        EXPECT_THAT(GeometryIn(View(number) + "/2dmodel/layer-1/nonmodelitems").at(0).points,
                    Near({0, 0, 0, 0, 3, 0}))
            << number;
    }
}

TEST_F(DrawingSheetsTest, WhatFollowsAnAnnotationsEndStaysHiddenOnEveryLayer)
{
    const auto onLayer = [](int layer) {
        return Item(DIT_LineStyle,
                    uoDisplayUserPen_c{.styleNumber = 1, .layer = layer, .lineStyleName = L"CHAIN"});
    };
    const auto line = [](double x) { return LineItem({x, 0}, {x, 1}); };
    // Line 1 lies on layer 1 before the dimension. After its end, the print mode, another layer, a pen and
    // layer 1 again each open a style segment, until an annotation begins.
    AddView({.bucket = Bucket(
                 {.firstItems = {onLayer(1), line(1), AnnotationBeginItem(), line(2), AnnotationEndItem(),
                                 Item(DIT_IgnorePrintOn), line(3), Item(DIT_IgnorePrintOff), line(4),
                                 onLayer(3), line(5), TextItem(L"after"), PenItem(7), line(6), onLayer(1),
                                 line(7), AnnotationBeginItem(AnnotationKind::Annotation), line(8)}})});
    Build();

    // Lines are told apart by the x of their first point, which is the number given to line above.
    const auto lineKey = [&](double x) {
        return GeometryKeyWhere(View(0), [&](const standin::Geometry& geometry) {
            return geometry.type == standin::GeometryType::Line &&
                   geometry.points[0] == static_cast<float>(x);
        });
    };
    const auto visibility = [&](double x) { return DrawnWith(lineKey(x), Attribute::Visibility, "lines"); };
    for (const double x : {1, 2, 8})
        EXPECT_EQ(visibility(x), "") << x;
    for (const double x : {3, 4, 5, 6, 7})
        EXPECT_EQ(visibility(x), "off") << x;
    EXPECT_EQ(DrawnWith(TextKey(View(0), "after"), Attribute::Visibility, "text"), "off");
    // A line that is hidden still takes its other attributes from the pen, here the pattern of
    // layer 1's line style.
    EXPECT_EQ(DrawnWith(lineKey(7), Attribute::LinePattern), "chain");
}

TEST_F(DrawingSheetsTest, IndexesChooseTheModelAndItsBodies)
{
    AddPart();
    // The models are a part, an empty pointer and a drawing; the last two can't be shown in a
    // view.
    drawing.referencedModels.emplace_back();
    AddPart().kind = ModelDisplayData::Kind::Drawing;
    drawing.viewModels = {0, 0, 0, -1, 1, 2, 3, -2};
    drawing.viewBodyIds = {{0}, {1}};
    drawing.views.resize(9);
    // View 0 isn't shown, but the lists are still read by stored position. The first shown view is
    // therefore stored view 1, which takes model 0 and body id 1. The next has no body list and
    // shows both bodies. The rest show nothing: -1, an empty model, a drawing, index 3 past the
    // end, -2, and no index at all.
    drawing.views[0].type = 1;
    Build();

    EXPECT_THAT(InstanceCounts(), ElementsAre(1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Exists(View(0) + "/3dmodel/includes/layer-1/instance1"));
}

TEST_F(DrawingSheetsTest, OnlyModelIsShownWithoutIndexesExceptInSections)
{
    AddPart();
    // A bucket whose sublist is empty but present is the one case that shows the model. The others
    // have no bucket, hatch edges, auxiliary edges in a sublist, or a sublist that is an empty
    // pointer.
    AddView({.bucket = Bucket()}).bucket->sublists.push_back(Bucket());
    AddView();
    AddView({.bucket = Bucket({.hatch = {kEdge}})});
    AddView({.bucket = Bucket()}).bucket->sublists.push_back(Bucket({.auxiliary = {kEdge}}));
    AddView({.bucket = Bucket()}).bucket->sublists.emplace_back();
    Build();
    EXPECT_THAT(InstanceCounts(), ElementsAre(2, 0, 0, 0, 0));

    Graphics().DeleteSegment("sheet0");
    // With two models and no indexes there is no telling which one a view means, so even the first
    // view shows none.
    AddPart();
    Build();
    EXPECT_THAT(InstanceCounts(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(DrawingSheetsTest, ViewHidesTheComponentsOnItsOwnList)
{
    ModelDisplayData& assembly = AddPart();
    assembly.kind = ModelDisplayData::Kind::Assembly;
    assembly.components = {std::make_shared<ComponentRecord>(
        ComponentRecord{.path = L"Pin-1@Top", .partTessellation = assembly.bodies})};
    drawing.viewModels = {0, 0};
    // The list belongs to view 0. View 1 shows the same assembly and has no list, so hiding must
    // not touch anything the two views share.
    drawing.viewHiddenComponents = {{L"Pin-1@Top"}};
    drawing.views.resize(2);
    Build();

    const auto visibility = [&](int number) {
        return Texts(FindSegments(View(number) + "/3dmodel/includes/layer-1/*").at(0), Attribute::Visibility);
    };
    EXPECT_THAT(visibility(0), Contains("off"));
    EXPECT_THAT(visibility(1), Not(Contains("off")));
}

TEST_F(DrawingSheetsTest, BrokenViewShowsItsModelInEachRegion)
{
    AddPart();
    // There are two regions but one offset, so the second region stays unmoved.
    AddView({.viewXform = {.scale = 2},
             .bucket = Bucket(),
             .breakRegions = {{{3, -4.5, 0.25}, {0, 0}, {0, 1}},
                              {{0, 0}, {0.2, 0}, {0.1, 0}, {1, 0}, {1, 1}, {0, 1}}},
             .breakOffsets = {{1, 0, 0}}});
    Build();

    const std::string regions = View(0) + "/3dmodel/includes/";
    EXPECT_THAT(ChildNames(regions), ElementsAre("break0", "break1"));
    EXPECT_THAT(FindSegments(regions + "*/layer-1/instance0"), SizeIs(2));
    // The last element is 0.5 and divides the others, so this matrix scales by 2 and moves by 0.5
    // / 0.5 = 1 along x.
    EXPECT_THAT(*SegmentAt(regions + "break0").matrix,
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5, 0, 0, 0.5}));
    // Scaled by 2 and moved by 1, the first point would be (7, -9, 0.5), but its x and y come out
    // as 5 and -5. In the second region the points at 0.2 and 0.1 run backwards; they are put in
    // order and scaled to 0.2 and 0.4.
    EXPECT_THAT(SegmentAt(regions + "break0").clipRegion, Near({5, -5, 0.5, 1, 0, 0, 1, 2, 0}));
    EXPECT_THAT(SegmentAt(regions + "break1").clipRegion,
                Near({0, 0, 0, 0.2F, 0, 0, 0.4F, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}));
    // At scale 2 the body reaches from z = 0 to z = 2, so the model is moved back by 2 until its
    // front lies at 0.
    EXPECT_THAT(*SegmentAt(View(0) + "/3dmodel").matrix,
                MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -2, 1}));
}

TEST_F(DrawingSheetsTest, ModelMovesBehindTheEdgesAndTheDeepestSetsTheTextDepth)
{
    AddPart();
    // At scale 3 the front of the model would be at z = 3. It has to move back to -0.5, the lowest
    // z of the line, and not just behind the line's far end at 7.
    AddView(
        {.viewXform = {.scale = 3}, .bucket = Bucket({.firstItems = {LineItem({0, 0, -0.5}, {1, 0, 7})}})});
    // This model already reaches from -4 to -3, behind the sheet, so it isn't moved.
    AddView({.sheetXform = mg_TranslateXform({0, 0, -4}), .bucket = Bucket()});
    Build();

    const auto front = [&](int number) {
        HPoint low;
        HPoint high;
        document.GetHoopsView()->ComputeCircumcuboidBySpec(View(number) + "/3dmodel", low, high);
        return high.z;
    };
    EXPECT_NEAR(front(0), -0.5, 1e-5);
    EXPECT_NEAR(front(1), -3, 1e-5);
    // The fronts lie at -0.5 and -3, and the deeper one sets the offset, to which 0.003 is added.
    EXPECT_NEAR(g_drawingStyle.depthOffset, 0.003 - 3, 1e-5);
}
