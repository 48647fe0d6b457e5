/*
 * Fills a document with view records, runs the builders for named, 3D named and annotation views,
 * and checks the segments, options and user data they write. The fixture turns on mbdEnabled,
 * without which nothing is built. The builders also change the document, taking show bits out of
 * view records and rewriting the visibility text of the active configuration, so some tests look
 * there afterwards. The last tests give counts and sizes that do not fit their arrays and expect
 * an exception.
 */
#include "model3d/views/annotation_views.h"
#include "model3d/views/named_views.h"
#include "model3d/views/named_views_3d.h"

#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"
#include "tests/support/test_document.h"

#include <numbers>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

/// With one section plane in use, and one more that is not counted.
ViewRecord SectionedView()
{
    return {.viewXform = mg_TranslateXform({1, 2, 3}),
            .pzXform = {.scale = 2},
            .pzOptions = L"perspective=1, distance=4",
            .sectionCount = 1,
            .sections = {{{1, 2, 3}, {0.5, 0.25, 1}, -1, 2, true, 0xFFFFFFFF}, {}}};
}

class ViewsTest : public SceneTest {
protected:
    ViewsTest()
    {
        viewer.options.mbdEnabled = true;
        doc.activeConfigName = L"Active";
    }

    void Build()
    {
        BuildNamedViews(doc);
        Build3DNamedViews(doc);
        BuildAnnotationViews(doc);
    }

    TestDocument doc;
};

} // namespace

TEST_F(ViewsTest, NothingIsBuiltWithoutViewsOrWithoutBeingAskedFor)
{
    // This build has the option but no views; the second has views but no option.
    Build();
    doc.namedViews = doc.namedViews3D = doc.annotationViews = {SectionedView()};
    viewer.options.mbdEnabled = false;
    Build();

    EXPECT_THAT(ChildNames("."), IsEmpty());
    EXPECT_THAT(doc.annotVisibilityByConfig, IsEmpty());
}

TEST_F(ViewsTest, EveryKindHasItsMatricesAndPlanesButAnnotationViewsHaveNoCaps)
{
    // The empty record at position 0 still gets its pzmatrix, but no section data.
    doc.namedViews = doc.namedViews3D = doc.annotationViews = {{}, SectionedView()};
    Build();

    for (const std::string view : {"namedviews/nmvw_", "3dnamedviews/3dvw_", "annotviews/anvw_"}) {
        SCOPED_TRACE(view);
        EXPECT_THAT(ChildNames(view + "0"), ElementsAre("pzmatrix"));
        EXPECT_THAT(SegmentAt(view + "1").matrix.value(),
                    MatrixNear({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
        EXPECT_THAT(SegmentAt(view + "1/pzmatrix").matrix.value(),
                    MatrixNear({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
        EXPECT_EQ(Option(view + "1/pzmatrix", "distance"), "4");
        EXPECT_THAT(ChildNames(view + "1/SectionPlaneData"), ElementsAre("SectionPlaneData_0"));

        // Val_d is the dot product of the plane's point and normal: 1 * 0.5 + 2 * 0.25 + 3 * 1 =
        // 4. The cap colour 0xFFFFFFFF is written as a signed number, hence -1.
        standin::Options plane = {{"Val_a", "0.500000"},
                                  {"Val_b", "0.250000"},
                                  {"Val_c", "1.000000"},
                                  {"Val_d", "4.000000"},
                                  {"Val_Dir", "-1"}};
        if (!view.starts_with("annot"))
            plane.insert({{"sectRegions", "2"}, {"sectioningCap", "1"}, {"capcolor", "-1"}});
        EXPECT_EQ(SegmentAt(view + "1/SectionPlaneData/SectionPlaneData_0").options, plane);
    }
}

TEST_F(ViewsTest, ShowBitsAreAlwaysTwoWordsAndOnlyTheDocumentKeepsItsOwn)
{
    // Two words are written whatever the length: {5} is filled up with a 0, {-1, 2, 3} loses its
    // 3, and the document's empty set gives zeros. A record without show bits gets neither option.
    doc.namedViews = {{.name = L"a/b, c=d", .showBits = ShowBits{5}}, {}};
    doc.namedViews3D = {{.showBits = ShowBits{-1, 2, 3}}};
    doc.annotationViews = {{}};
    doc.showBits = ShowBits();
    Build();

    EXPECT_THAT(
        SegmentAt("namedviews/nmvw_0").options,
        UnorderedElementsAre(Pair("name", "a/b, c=d"), Pair("ShowBits0", "5"), Pair("ShowBits1", "0")));
    EXPECT_EQ(Option("namedviews/nmvw_1", "ShowBits0"), "");
    EXPECT_EQ(Option("3dnamedviews/3dvw_0", "ShowBits0"), "-1");
    EXPECT_EQ(Option("3dnamedviews/3dvw_0", "ShowBits1"), "2");
    EXPECT_EQ(Option("annotviews", "ShowBits0"), "0");
    // Building takes the bits out of the view records, so a second build from the same records
    // would find none.
    EXPECT_FALSE(doc.namedViews[0].showBits || doc.namedViews3D[0].showBits);
    EXPECT_TRUE(doc.showBits);
}

TEST_F(ViewsTest, SelectiveSectionListsItsComponentsOnlyBesideAPlane)
{
    ViewRecord view = SectionedView();
    view.selective = true;
    view.selectiveExclude = 1;
    view.selectiveCount = 2;
    // The count of 2 leaves the third name out. The second name is cut because the option's text
    // is limited to 1023 units, of which the key, the equals sign and the two backquotes take 4.
    view.selectiveNames = {L"Pin`, part=9", CString(2000, L'x'), L"not counted"};
    doc.namedViews = {view, view, view};
    doc.namedViews[1].sectionCount = 0;
    doc.namedViews[2].selective = false;
    Build();

    EXPECT_THAT(SegmentAt("namedviews/nmvw_0/SelectiveSectionData").options,
                UnorderedElementsAre(Pair("exclude", "1"), Pair("part", "0"), Pair("selListSize", "2"),
                                     Pair("0", "Pin`, part=9"), Pair("1", SizeIs(1023 - 4))));
    EXPECT_FALSE(Exists("namedviews/nmvw_1/SelectiveSectionData"));
    EXPECT_FALSE(Exists("namedviews/nmvw_2/SelectiveSectionData"));
}

TEST_F(ViewsTest, LongComponentNameIsCutBetweenCharacters)
{
    // The option "0=`...`" has room for 1019 UTF-16 units of the name, and a face takes two.
    const CString face = L"\U0001F600";
    ViewRecord view = SectionedView();
    view.selective = true;
    view.selectiveCount = 2;
    // The first name has 1020 units, and a cut at 1019 would split its face, so the whole face
    // goes. In the second, the face ends exactly at 1019 and just the y is lost.
    view.selectiveNames = {CString(1018, L'x') + face, CString(1017, L'x') + face + L"y"};
    doc.namedViews = {view};
    Build();

    EXPECT_EQ(Option("namedviews/nmvw_0/SelectiveSectionData", "0"), std::string(1018, 'x'));
    EXPECT_EQ(Option("namedviews/nmvw_0/SelectiveSectionData", "1"),
              std::string(1017, 'x') + "\xF0\x9F\x98\x80");
}

TEST_F(ViewsTest, NameOfA3DViewTellsItsConfiguration)
{
    // What follows "<config_name=" is the configuration, less one closing bracket if present, so
    // "Long<As Machined>>" keeps its inner pair. Without that marker, as in "Front<1>", the name
    // stays whole and the active configuration is used.
    const struct {
        const wchar_t* stored;
        const char* name;
        const char* configName;
        const char* config;
    } cases[] = {
        {L"Front<config_name=Default>", "Front", "Default", "Default"},
        {L"Front<config_name=Long<As Machined>>", "Front", "Long<As Machined>", "Long<As Machined>"},
        {L"Front<config_name=Open", "Front", "Open", "Open"},
        {L"Front<1>", "Front<1>", "Active", "Active"},
        {L"Front<config_name=>", "Front", "#orphaned##", ""},
        {L"<config_name=", "", "#orphaned##", ""},
    };
    for (const auto& [stored, name, configName, config] : cases) {
        doc.namedViews3D = {{.name = stored, .extraOptions = L"exploded=1", .displayMode = 3}};
        Build();
        EXPECT_THAT(SegmentAt("3dnamedviews/3dvw_0").options,
                    UnorderedElementsAre(Pair("name", name), Pair("configname", configName),
                                         Pair("config", config), Pair("exploded", "1"),
                                         Pair("DisplayMode", "3")));
    }
}

TEST_F(ViewsTest, ThumbnailIsABitmapHeaderAndItsRows)
{
    // Of the 20000 bytes, 48 rows of 256 are used, which makes 12288.
    doc.namedViews3D = {{.thumbWidth = 64,
                         .thumbHeight = 48,
                         .thumbRowBytes = 256,
                         .thumbPlanes = 1,
                         .thumbBitsPerPixel = 32,
                         .thumbPixels = CByteArray(20000, 7)}};
    Build();

    // These are the little-endian fields of a 64-bit Windows BITMAP: type 0, width 64, height 48
    // and 256 bytes per row, then 1 plane and 32 bits as 16-bit words. The resize adds zeros for
    // the padding and the null pixel pointer.
    CByteArray header = {0, 0, 0, 0, 64, 0, 0, 0, 48, 0, 0, 0, 0, 1, 0, 0, 1, 0, 32, 0};
    header.resize(32);
    EXPECT_THAT(SegmentAt("3dnamedviews/3dvw_0").userData,
                ElementsAre(Pair(-1, CByteArray(12288, 7)), Pair(1, header)));
}

TEST_F(ViewsTest, AnnotationViewsLoseOnlyTheirPrefixAndReportTheirVisibility)
{
    // The letters of "mane" all occur in "name=", so the second name would vanish if single
    // characters were stripped instead of the whole prefix.
    doc.annotationViews = {{.nameText = L"name=main", .annotId = 4, .visible = 1, .notesArea = 1},
                           {.viewXform = mg_RotateXform(std::numbers::pi / 6, {1, 0, 0}),
                            .nameText = L"mane",
                            .annotId = 7,
                            .current = 1}};
    doc.annotVisibilityByConfig = {{L"Active", L"stale"}, {L"Other", L"kept"}};
    Build();

    EXPECT_THAT(SegmentAt("annotviews/anvw_0").options,
                UnorderedElementsAre(Pair("name", "main"), Pair("annot_view_id", "4"), Pair("visible", "1"),
                                     Pair("current", "0"), Pair("notesarea", "1"),
                                     Pair("normalx", "0.000000"), Pair("normaly", "0.000000"),
                                     Pair("normalz", "1.000000")));
    EXPECT_EQ(Option("annotviews/anvw_1", "name"), "mane");
    // The normal is the turned z axis: 30 degrees about x give its y the size sin 30 = 0.5.
    EXPECT_EQ(Option("annotviews/anvw_1", "normaly"), "0.500000");
    EXPECT_THAT(doc.annotVisibilityByConfig,
                ElementsAre(Pair(L"Active", L"AnnotIDvsVisibility=4:1;7:0;"), Pair(L"Other", L"kept")));
}

TEST_F(ViewsTest, CountsBeyondTheirArraysEndTheImport)
{
    doc.namedViews = {{.sectionCount = 1}};
    EXPECT_THROW(BuildNamedViews(doc), CInvalidArgException);
    // This record has the plane it counts, so the check of the selective names is reached.
    doc.namedViews = {{.sectionCount = 1, .sections = {{}}, .selective = true, .selectiveCount = 1}};
    EXPECT_THROW(BuildNamedViews(doc), CInvalidArgException);

    // In 32 bits, the second product is 0.
    for (const auto& [rowBytes, height] : {std::pair(4, 3), {0x10000, 0x10000}, {-2, -2}, {4, -1}}) {
        // Row bytes times height must fit into 11 bytes, and 4 * 3 = 12 is one too many. For -2
        // and -2 the product is 4, which would fit, so the signs have to be checked before
        // multiplying.
        doc.namedViews3D = {
            {.thumbHeight = height, .thumbRowBytes = rowBytes, .thumbPixels = CByteArray(11)}};
        EXPECT_THROW(Build3DNamedViews(doc), CInvalidArgException) << rowBytes << " by " << height;
    }
}

TEST_F(ViewsTest, ThumbnailWiderThanItsRowsEndsTheImport)
{
    const auto build = [&](int width, std::uint16_t bitsPerPixel) {
        doc.namedViews3D = {{.thumbWidth = width,
                             .thumbHeight = 1,
                             .thumbRowBytes = 4,
                             .thumbBitsPerPixel = bitsPerPixel,
                             .thumbPixels = CByteArray(4)}};
        Build3DNamedViews(doc);
    };

    // A row of 4 bytes holds 32 pixels of 1 bit, so 33 are refused. 0x8000000 * 32 is 2^32, which
    // becomes 0 in 32 bits and would seem to fit.
    EXPECT_NO_THROW(build(32, 1));
    EXPECT_THROW(build(33, 1), CInvalidArgException);
    EXPECT_THROW(build(0x8000000, 32), CInvalidArgException);
    EXPECT_THROW(build(-1, 32), CInvalidArgException);
}
