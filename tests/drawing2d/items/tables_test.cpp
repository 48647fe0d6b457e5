/*
 * Draws whole 2D models and checks how tables split them: the items of a visible table go to a
 * numbered segment under Table-BOM-Root, those of a hidden table nowhere, and the rest to the
 * layer segment. A table's name, options and text style depend on the document version, the
 * program options and the annotation view it refers to, which the tests set before Draw.
 */
#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/text/text_state.h"
#include "platform/viewer/options.h"
#include "tests/drawing2d/items/model_2d_fixture.h"

using standin::Attribute;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum TableKind;

class TablesTest : public Model2DTest {
protected:
    static uoDisplayItem_c TableIn(int annotationViewId, CString name = {})
    {
        return Item(DIT_Table, uoDisplayGTableItem_c{{}, true, BillOfMaterials, annotationViewId, name});
    }

    static std::string Bom(int number) { return "2dmodel/Table-BOM-Root/Table-BOM" + std::to_string(number); }

    const uoDisplayItem_c end = Item(DIT_RunEnd);
};

TEST_F(TablesTest, TablesTakeTheirItemsAndLeaveTheRest)
{
    const auto polygon = Item(DIT_Polygon, PolygonRecord{true, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});

    // The hidden table swallows Line(4), and the spare end at the tail does nothing.
    Draw({Line(1), TableItem(), PenItem(3), Line(2), polygon, end, Line(3), TableItem(BillOfMaterials, false),
          Line(4), end, Line(5), TableItem(), AnnotationBeginItem(), Line(6), AnnotationEndItem(), end, end});

    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("Table-BOM-Root", "layer-1"));
    EXPECT_THAT(LinesIn("2dmodel/layer-1"), ElementsAre(1, 3, 5));
    EXPECT_THAT(LinesIn("2dmodel/Table-BOM-Root"), ElementsAre(2, 6));
    // That one is Line(2): the filled polygon leaves nothing in the table.
    EXPECT_THAT(GeometryIn(Bom(1)), testing::SizeIs(1));
    EXPECT_THAT(ChildNames(Bom(2)), IsEmpty());
}

TEST_F(TablesTest, TableWithoutItsEndRunsUpToTheNextOne)
{
    // A table item without a payload does not end the first table, so Line(2) still belongs to it.
    // The hidden table does end it and takes Line(3) out of the drawing, and a visible table also
    // ends the one before it.
    Draw({TableItem(), PenItem(3), Line(1), Item(DIT_Table), Line(2), TableItem(Hole, false), Line(3),
          TableItem(), Line(4), TableItem(), PenItem(3), Line(5)});

    EXPECT_THAT(LinesIn(Bom(1)), ElementsAre(1, 2));
    EXPECT_THAT(LinesIn(Bom(2)), ElementsAre(4));
    EXPECT_THAT(LinesIn(Bom(3)), ElementsAre(5));
    EXPECT_THAT(LinesIn("2dmodel/layer-1"), IsEmpty());
}

TEST_F(TablesTest, NamesFollowTheKindOnlyInDocumentsThatStoreIt)
{
    const auto namesOf = [&](std::initializer_list<TableKind> kinds) {
        DisplayItemList items;
        for (const TableKind kind : kinds)
            items.push_back(TableItem(kind));
        // A fresh unnamed segment for each call keeps the models apart, so that the numbers start
        // at 1 again.
        const SegmentScope view("");
        Draw(items);
        return ChildNames(SegGetPath(0).GetAsUTF8() + "/2dmodel/Table-BOM-Root");
    };

    history.currentVersion = 4101;
    // Each name has its own count, so the second Revision is number 2 despite the tables between.
    // Kind 6 has no name of its own and counts on from Other.
    EXPECT_THAT(
        namesOf({Revision, BillOfMaterials, TitleBlock, Weldment, Hole, Revision, Other, TableKind{6}}),
        ElementsAre("Table-Revision1", "Table-BOM1", "Table-TitleBlock1", "Table-Weldment1", "Table-Hole1",
                    "Table-Revision2", "Table-Other1", "Table-Other2"));
    // One version lower, the kind is ignored and both tables are named as bills of materials;
    // without a version history the name is Other.
    history.currentVersion = 4100;
    EXPECT_THAT(namesOf({Revision, Hole}), ElementsAre("Table-BOM1", "Table-BOM2"));
    setting.versionHistory = nullptr;
    EXPECT_THAT(namesOf({Revision}), ElementsAre("Table-Other1"));
}

TEST_F(TablesTest, TableIsMarkedForTheViewer)
{
    for (const int id : {4, 5}) {
        const SegmentScope view("annotviews/anvw_" + std::to_string(id));
        SegSetOption("annot_view_id", std::to_string(id));
        // The value differs between the two views, so the option found on a table shows which view
        // it was taken from.
        SegSetOption("notesarea", id == 5 ? "1" : "0");
    }

    history.currentVersion = 10099;
    Draw({TableIn(4), end});
    EXPECT_THAT(SegmentAt(Bom(1)).options, IsEmpty());
    EXPECT_THAT(Texts(Bom(1), Attribute::Visibility), ElementsAre("cutting plane=off"));
    EXPECT_THAT(Texts(Bom(1), Attribute::RenderingOptions), ElementsAre("depth range = (0,0.1)"));
    EXPECT_EQ(document.model.displayListVersion, "");

    history.currentVersion = 10100;
    VantixOptions::GetOptions().mbdEnabled = true;
    // This adds to the model of the first Draw, where the numbering goes on, hence Bom(2). The
    // comma in the name must not split the option.
    Draw({TableIn(5, L"Parts, bought"), end});
    EXPECT_THAT(SegmentAt(Bom(2)).options,
                ElementsAre(Pair("annot_view_id", "5"), Pair("faceIDs", "-555 :"),
                            Pair("name", "Parts, bought"), Pair("notesarea", "1")));
    EXPECT_EQ(document.model.displayListVersion, "10100");
}

TEST_F(TablesTest, TextIsFlatInTheFlatViewOnly)
{
    g_textState.is3DText = true;

    Draw({TableIn(1), FontItem(), TextItem(L"a"), end, TableIn(200), TextItem(L"b"), end});

    EXPECT_EQ(DrawnWith(TextKey(Bom(1), "a"), Attribute::TextFont, "transforms"), "on");
    EXPECT_EQ(DrawnWith(TextKey(Bom(2), "b"), Attribute::TextFont, "transforms"), "off");
    // The flat table must hand the shared flag back as it found it, or text drawn later would be
    // flat as well.
    EXPECT_TRUE(g_textState.is3DText);
}

TEST_F(TablesTest, EveryTableHasTheDocumentsLineFonts)
{
    const uiLineFontMgr_c fonts{{{L"Visible", {L"CONTINUOUS", {6}}}}};
    setting.lineFontMgr = &fonts;
    const auto pen = Item(DIT_Pen, PenRecord{.lineFontType = 0});

    // The pen picks font 0 from the manager. Looking at the second table as well shows that the
    // manager is still in force after the first table has ended.
    Draw({TableItem(), pen, end, TableItem(), pen, end});

    for (const std::string& table : {Bom(1), Bom(2)})
        EXPECT_THAT(Texts(table + "/" + ChildNames(table).at(0), Attribute::LineWeight), ElementsAre("7"));
}
