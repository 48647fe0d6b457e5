/*
 * Draws OLE items into segments and regenerates their images for another scale or camera. A test
 * fills the fixture's container, builds the segments or makes them by hand, and reads back segment
 * names, image heights and texture names. Items mostly differ in height, so a height tells which
 * item a segment shows. Built segments are named ole0, ole1 and so on by position, and
 * regeneration has to find the right item for them again.
 */
#include "markup/ole/item_images.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/import/display_list_document.h"
#include "markup/ole/item_mesh.h"
#include "tests/markup/ole/fixture.h"

using standin::Attribute;
using standin::Geometry;
using standin::GeometryType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class OleImagesTest : public OleTest {
protected:
    void BuildPart() { BuildOleItemImages(DisplayListDocument(), document.model); }

    void BuildDrawing(int sheetCount, const CUIntArray& itemSheets)
    {
        DisplayListDocument drawing;
        drawing.drawingData = std::make_unique<ModelDisplayData>();
        drawing.drawingData->sheets.resize(sheetCount);
        // The scope opens each segment and closes it at once, which is enough to create it.
        for (int sheet = 0; sheet < sheetCount; ++sheet)
            const SegmentScope segment("sheet" + std::to_string(sheet));
        container.GetOleItemSheets() = itemSheets;
        BuildOleItemImages(drawing, document.model);
        document.FindSheets();
    }

    // The scale divides the pixels, so 0.5 each way doubles them: an item 10 high gets an image 20
    // high.
    bool RegenerateAtDoubleSize() { return RegenerateOleItemImages(document.model, {0, 0.5, 0.5}); }

    /// The heights of the images below the segment, which tell the items apart.
    std::vector<int> HeightsIn(const std::string& path)
    {
        std::vector<int> heights;
        for (const std::string& name : ChildNames(path))
            heights.push_back(ImageOf(path + "/" + name).height);
        return heights;
    }

    void AddItemsOfHeights(std::initializer_list<double> heights)
    {
        for (const double height : heights)
            AddItem({0, 0}, {2 * height, height});
    }
};

TEST_F(OleImagesTest, ItemIsOneFramedMeshWithOneImageHoweverOftenItIsRegenerated)
{
    AddItem({10, 20, 1}, {50, 40, 2});
    BuildPart();
    const std::string firstName = ImageOf("ole/ole0").name;

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const standin::ImageDetails image = ImageOf("ole/ole0");
        // Round 0 sees the image of the build. Each regeneration makes a new name, and the old
        // image must go, or the counts of 1 below would grow.
        EXPECT_EQ(image.name == firstName, round == 0);
        // The box is 40 by 20. The bitmap is one pixel wider, 41, and its rows are filled up to a
        // multiple of four, 44.
        EXPECT_EQ(std::pair(image.width, image.height), std::pair(44, 20));
        EXPECT_THAT(GeometryIn("../include library/Shared/Images"), SizeIs(1));
        EXPECT_THAT(document.model.textureNames, ElementsAre(EString(image.name)));

        const auto shape = [](GeometryType type, const std::vector<float>& points) {
            return AllOf(Field(&Geometry::type, type), Field(&Geometry::points, points));
        };
        EXPECT_THAT(
            GeometryIn("ole/ole0"),
            UnorderedElementsAre(shape(GeometryType::Mesh, {10, 20, 1, 50, 20, 1, 10, 40, 1, 50, 40, 1}),
                                 shape(GeometryType::Line, {10, 20, 2, 10, 40, 2}),
                                 shape(GeometryType::Line, {10, 40, 2, 50, 40, 2}),
                                 shape(GeometryType::Line, {50, 40, 2, 50, 20, 2}),
                                 shape(GeometryType::Line, {50, 20, 2, 10, 20, 2})));
        EXPECT_THAT(Texts("ole/ole0", Attribute::Color),
                    ElementsAre("faces=" + image.name,
                                "ambient=white, faces = (transmission = (r=0.0001 g=0.0001 b=0.0001))",
                                "lines=(r=0 g=0 b=0)"));

        EXPECT_TRUE(RegenerateOleItemImages(document.model, {}));
    }
}

TEST_F(OleImagesTest, OldImageLeavesTheTextureListOfItsOwnModelWhileAnotherViewIsCurrent)
{
    AddItem();
    BuildPart();
    // The key picks the document's own camera, because the view of the new document has become the
    // current one.
    const RenderScale ownCamera{.key = document.GetHoopsView()->GetSceneKey()};
    const standin::Document& other = viewer.NewDocument("other.qrxprt");

    ASSERT_TRUE(RegenerateOleItemImages(document.model, ownCamera));

    EXPECT_THAT(document.model.textureNames, ElementsAre(EString(ImageOf("ole/ole0").name)));
    EXPECT_THAT(other.model.textureNames, IsEmpty());
}

TEST_F(OleImagesTest, ImageNameIsAGuid)
{
    AddItem();
    BuildPart();

    std::string shape = ImageOf("ole/ole0").name.substr(std::size("image-") - 1);
    std::ranges::replace_if(
        shape, [](char c) { return std::isxdigit(c); }, 'x');
    EXPECT_EQ(shape, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

TEST_F(OleImagesTest, OldImageIsFoundWhereTheViewerHasMovedIt)
{
    AddItem();
    BuildPart();
    for (const std::string place : {"texture images", "Shared/texturedefs"}) {
        // Regeneration puts the new image into Shared/Images wherever the old one was, so the
        // second pass finds it there again.
        Graphics().MoveByKey(FindContents("../include library/Shared/Images", "image").at(0),
                             "../include library/" + place);
        RegenerateAtDoubleSize();

        EXPECT_THAT(AllImages(), SizeIs(1)) << place;
    }
}

TEST_F(OleImagesTest, ItemsWithoutASegmentDoNotTakeTheirNeighbours)
{
    AddItem().drawFlag = false;
    AddItem().box = {};
    container.GetOleItems().push_back(nullptr);
    AddItem({2000, 0}, {2020, 10});
    AddItemsOfHeights({20, 30});
    BuildPart();

    // Item 3 was outside the window during the build and has no segment. This camera brings it
    // into sight, still at one pixel for each unit, but ole4 and ole5 must keep their own items.
    Camera() = {{1024, 1024, 0}, 2048, 2048, 2048, 2048};
    RegenerateAtDoubleSize();

    EXPECT_THAT(ChildNames("ole"), ElementsAre("ole4", "ole5"));
    EXPECT_THAT(HeightsIn("ole"), ElementsAre(40, 60));
}

TEST_F(OleImagesTest, SegmentsThatAreNumberedOtherwiseAreRefilledInOrder)
{
    AddItemsOfHeights({10, 20, 30});
    // With three items, ole7 cannot mean a position. So the segments take the items in turn: ole7
    // the first and ole1 the second, while "other" is passed over without using one up.
    for (const char* name : {"ole/ole7", "ole/other", "ole/ole1"})
        const SegmentScope segment(name);

    RegenerateOleItemImages(document.model, {});

    EXPECT_EQ(ImageOf("ole/ole7").height, 10);
    EXPECT_EQ(ImageOf("ole/ole1").height, 20);
    EXPECT_THAT(ChildNames("ole"), SizeIs(3));
}

TEST_F(OleImagesTest, ItemThatCannotBePlacedOrDrawnKeepsItsImage)
{
    CRectItem& movedAway = AddItem();
    CRectItem& damaged = AddItem();
    BuildPart();
    const std::set<EString> before = document.model.textureNames;

    // This box now lies left of the window, and the other item loses its picture and metafile.
    // Heights of 20 instead of 40 show that the old images stayed.
    movedAway.box.set2Points({-50, 0}, {-10, 20});
    damaged.picture.clear();
    damaged.metaFile.reset();
    RegenerateAtDoubleSize();

    EXPECT_EQ(document.model.textureNames, before);
    EXPECT_THAT(HeightsIn("ole"), ElementsAre(20, 20));
}

TEST_F(OleImagesTest, DrawingItemsLieOnTheirSheetOrOnAllAndOnlyTheActiveSheetIsRegenerated)
{
    // Of three sheets, 7 and 3 do not exist, and the last item has none.
    AddItemsOfHeights({10, 20, 30, 40, 50, 60});
    // Items 1 and 4 name sheets that do not exist and so lie on all three. Item 5 has no entry and
    // lies on none.
    BuildDrawing(3, {0, 7, 1, 1, 3});

    EXPECT_THAT(ChildNames("sheet0/ole"), ElementsAre("ole0", "ole1", "ole4"));
    EXPECT_THAT(ChildNames("sheet1/ole"), ElementsAre("ole1", "ole2", "ole3", "ole4"));
    EXPECT_THAT(ChildNames("sheet2/ole"), ElementsAre("ole1", "ole4"));

    document.scene.drawing.activeSheet = 1;
    RegenerateAtDoubleSize();
    EXPECT_THAT(HeightsIn("sheet0/ole"), ElementsAre(10, 20, 50));
    // Items 2 and 3 double to 60 and 80. Items 1 and 4 keep 20 and 50 even here, since other
    // sheets show them too.
    EXPECT_THAT(HeightsIn("sheet1/ole"), ElementsAre(20, 60, 80, 50));

    document.scene.drawing.activeSheet.reset();
    // With no active sheet the shared items are included. The divisor 2 halves the original
    // heights, and the 3 + 4 + 2 segments have an image each.
    RegenerateOleItemImages(document.model, {0, 2, 2});
    EXPECT_THAT(HeightsIn("sheet0/ole"), ElementsAre(5, 10, 25));
    EXPECT_THAT(HeightsIn("sheet1/ole"), ElementsAre(10, 15, 20, 25));
    EXPECT_THAT(HeightsIn("sheet2/ole"), ElementsAre(10, 25));
    EXPECT_THAT(AllImages(), SizeIs(9));
}

TEST_F(OleImagesTest, ItemsOfAnArchiveWithoutSheetsAreRegeneratedWhereTheyAre)
{
    AddItemsOfHeights({10, 20});
    BuildDrawing(2, {0, 1});
    // Without the list, the segment that holds an item is what tells its sheet. On the active
    // sheet, ole1 still finds item 1 and goes from 20 to 40.
    container.GetOleItemSheets().clear();
    document.scene.drawing.activeSheet = 1;

    RegenerateAtDoubleSize();

    EXPECT_THAT(HeightsIn("sheet0/ole"), ElementsAre(10));
    EXPECT_THAT(HeightsIn("sheet1/ole"), ElementsAre(40));
}

TEST_F(OleImagesTest, TableTakesItsItemsOutOfTheListAndShowsEvenTheLast)
{
    AddItemsOfHeights({10, 20});

    // The items have the numbers 100 and 101. Row 0 takes 101, row 1 finds it gone, row 2 has no
    // such item, and row 3 takes 100. The rows give the segment names.
    RenderOleItemsById(std::array{101, 101, 5, 100}, container.GetOleItems());
    BuildPart();

    EXPECT_THAT(ChildNames("."), ElementsAre("oleitems"));
    EXPECT_THAT(ChildNames("oleitems"), ElementsAre("ole0", "ole3"));
    EXPECT_THAT(HeightsIn("oleitems"), ElementsAre(20, 10));
    EXPECT_THAT(container.GetOleItems(), IsEmpty());
    EXPECT_FALSE(RegenerateAtDoubleSize());
}

TEST_F(OleImagesTest, LaterTableOfTheImportShowsWhatAnEarlierOneTook)
{
    AddItemsOfHeights({10, 20});

    const auto table = [this](const std::string& name, auto ids) {
        const SegmentScope segment(name);
        RenderOleItemsById(ids, container.GetOleItems());
    };
    table("config0", std::array{100, 100});
    // Item 100 left the container with the first table, yet is shown here again. Within one table
    // a repeated number is shown once, as config0 has it.
    table("config1", std::array{101, 100});
    BuildPart();
    ForgetItemsTakenByTables();
    table("next import", std::array{100, 101});

    EXPECT_THAT(HeightsIn("config0/oleitems"), ElementsAre(10));
    EXPECT_THAT(ChildNames("config1/oleitems"), ElementsAre("ole0", "ole1"));
    EXPECT_THAT(HeightsIn("config1/oleitems"), ElementsAre(20, 10));
    EXPECT_FALSE(Exists("ole"));
    EXPECT_FALSE(Exists("next import/oleitems"));
    EXPECT_THAT(container.GetOleItems(), IsEmpty());
}

TEST_F(OleImagesTest, TableStopsAtANullItemAndDrawsNothingWithoutAView)
{
    AddItem();
    container.GetOleItems().push_back(nullptr);
    CRectItem* behindNull = &AddItem();
    viewer.thread.currentView = nullptr;

    // Item 100 is taken out although no view can show it. The search for 102 ends at the null, so
    // the item behind it stays.
    RenderOleItemsById(std::array{100, 102}, container.GetOleItems());

    EXPECT_THAT(container.GetOleItems(), ElementsAre(nullptr, behindNull));
    EXPECT_THAT(ChildNames("."), IsEmpty());
}

TEST_F(OleImagesTest, HundredsOfItemsThatFillTheWindowGetCoarserUntilTheNextRegeneration)
{
    // Each covers a million pixels of the screen, and asks for a 32nd of them each way.
    constexpr RenderScale kScale{0, 32, 32};
    {
        const SegmentScope segment("ole");
        for (int i = 0; i < 300; ++i)
            DrawOleItem(document.model, &AddItem({0, 0}, {1024, 1024}), i, kScale);
    }
    for (int round = 0; round < 2; ++round) {
        // 1024 / 32 is 32. Later items get coarser as the images add up, down to between 4 and 8
        // pixels for the last. The second round gives the same heights, so the sum has started
        // anew.
        EXPECT_EQ(ImageOf("ole/ole0").height, 32);
        EXPECT_EQ(ImageOf("ole/ole50").height, 32);
        EXPECT_THAT(ImageOf("ole/ole299").height, testing::AllOf(testing::Ge(4), testing::Le(8)));
        RegenerateOleItemImages(document.model, kScale);
    }
}
