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
        Build2DAnnotations(buckets, {{Line(2)}, {AnnotationBeginItem(), Line(3)}}, setting);
    }

    for (const std::string name : {"config0", "config1"}) {
        EXPECT_THAT(LinesIn(name + "/2dmodel/layer-1"), ElementsAre(2, 1));
        EXPECT_THAT(LinesIn(name + "/2dmodel/dim_annot"), ElementsAre(3));
    }
}
