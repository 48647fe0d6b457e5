/*
 * Draws annotations with Build2DAnnotations and checks which segments the items end up in. The
 * items of the view buckets and those of the separate display lists all go below one 2dmodel
 * segment, so numbered children such as dim1 must not run into each other. Each line carries a
 * number, which LinesIn reads back to tell where that line landed.
 */
#include "drawing2d/sheets/configuration_annotations.h"

#include "addin/core/segments.h"
#include "tests/drawing2d/items/model_2d_fixture.h"

using testing::ElementsAre;

using ConfigurationAnnotationsTest = Model2DTest;

TEST_F(ConfigurationAnnotationsTest, ConfigurationWithoutContentStillHasItsLayer)
{
    Build2DAnnotations({}, {{}}, setting);

    EXPECT_THAT(ChildNames("2dmodel"), ElementsAre("layer-1"));
    EXPECT_THAT(ChildNames("2dmodel/layer-1"), ElementsAre("sub0"));
}

TEST_F(ConfigurationAnnotationsTest, EachConfigurationKeepsItsContentToItself)
{
    ViewBucketArray buckets(1);
    buckets[0].emplace<uiViewBucket_c>().data.emplace().firstItems = {AnnotationBeginItem(), Line(1)};

    for (const std::string name : {"config0", "config1"}) {
        const SegmentScope view(name);
        // The same buckets are drawn a second time under another name, and must give their full
        // content again.
        Build2DAnnotations(buckets, {{Line(2)}, {AnnotationBeginItem(), Line(3)}}, setting);
    }

    for (const std::string name : {"config0", "config1"}) {
        EXPECT_THAT(LinesIn(name + "/2dmodel/layer-1"), ElementsAre(2, 1));
        EXPECT_THAT(LinesIn(name + "/2dmodel/dim_annot"), ElementsAre(3));
    }
}

TEST_F(ConfigurationAnnotationsTest, ListsDrawnIntoOneSegmentKeepTheirDimensionsAndTablesApart)
{
    const auto dimension = [](int annotationViewId, double line) {
        return DisplayItemList{AnnotationBeginItem(AnnotationKind::Dimension, annotationViewId), Line(line),
                               AnnotationEndItem()};
    };
    const auto withTable = [](DisplayItemList items, CString name, double line) {
        items.insert(items.end(), {Item(DIT_Table, uoDisplayGTableItem_c{.name = std::move(name)}),
                                   Line(line), Item(DIT_RunEnd)});
        return items;
    };
    ViewBucketArray buckets(1);
    BucketData& bucket = buckets[0].emplace<uiViewBucket_c>().data.emplace();
    bucket.firstItems = dimension(1, 1);
    bucket.secondItems = dimension(2, 2);

    Build2DAnnotations(buckets,
                       {withTable(dimension(3, 3), L"first", 5), withTable(dimension(4, 4), L"second", 6)},
                       setting);

    // The two lists of the bucket share one count, so the dimension of the second is dim2. The
    // lists outside the bucket have a count of their own, which starts again at dim1.
    const std::string inBucket = "2dmodel/layer-1/nonmodelitems/DLbucket/dim_annot/dim";
    EXPECT_THAT(LinesIn(inBucket + "1"), ElementsAre(1));
    EXPECT_THAT(LinesIn(inBucket + "2"), ElementsAre(2));
    for (const int model : {0, 1}) {
        const std::string dim = "2dmodel/dim_annot/dim" + std::to_string(model + 1);
        EXPECT_EQ(Option(dim, "annot_view_id"), std::to_string(model + 3));
        EXPECT_THAT(LinesIn(dim), ElementsAre(model + 3));
        const std::string table = "2dmodel/Table-BOM-Root/Table-Other" + std::to_string(model + 1);
        EXPECT_EQ(Option(table, "name"), model == 0 ? "first" : "second");
        EXPECT_THAT(LinesIn(table), ElementsAre(model + 5));
    }
}
