#include "drawing2d/sheets/configuration_annotations.h"

#include "addin/core/segments.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/sheets/view_buckets.h"

namespace {

void DrawProjectedEdges(const ViewBucketArray& buckets, const Model2DSetting& setting)
{
    const SegmentScope layer("2dmodel/layer-1");
    SegOpen("sub0");
    SegClose();
    DrawBucketArray(buckets, setting.lineFontMgr, setting.lineStyleMgr);
}

} // namespace

void Build2DAnnotations(const ViewBucketArray& viewBuckets, const LayoutBucketArray& layoutBuckets,
                        const Model2DSetting& setting)
{
    // Else a weld or an annotation in the buckets would land in the configuration that was built before.
    g_current2DModelKey = kNoKey;
    DrawProjectedEdges(viewBuckets, setting);
    for (const DisplayItemList& model : layoutBuckets)
        Draw2DModel(model, setting);
}
