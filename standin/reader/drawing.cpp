#include "platform/reader/drawing.h"

namespace {

void TransformPoints(std::vector<mgPoint_c>& points, const mgXform_c& transform)
{
    for (mgPoint_c& point : points)
        point *= transform;
}

void TransformEdges(uiViewBucket_c* bucket, const mgXform_c& transform)
{
    if (!bucket)
        return;
    for (const std::unique_ptr<uiViewBucket_c>& sublist : bucket->sublists)
        TransformEdges(sublist.get(), transform);
    if (!bucket->data)
        return;

    BucketData& data = *bucket->data;
    for (PolylineSet* set : {&data.silhouette, &data.hiddenSilhouette, &data.wire, &data.hidden, &data.hatch,
                             &data.auxiliary, &data.tangentVisible, &data.tangentHidden, &data.explodeVisible,
                             &data.explodeHidden, &data.solidFill}) {
        for (gcBucketPoly_c& polyline : *set)
            TransformPoints(polyline.points, transform);
    }
}

} // namespace

int moLineViz_c::GetLineStyleEnum(const CString& name, const apLineStyleMgr_c& styles)
{
    return styles.getLineIndex(name) + 1;
}

void moLineViz_c::setStyle(int number, const apLineStyleMgr_c& styles)
{
    const bool isListed = number >= 1 && number <= styles.getNumOfLineStyles();
    const moLineStyle_c* style = isListed ? styles.getLineStyle(number - 1) : nullptr;
    lineStyleName = style ? style->name : CString();
}

const std::vector<mgPoint_c>& gcBucketPoly_c::getPointList() const { return points; }
const moLineViz_c* gcBucketPoly_c::getUserLineProperty() const { return lineViz.get(); }

const uiViewBucket_c* IsType_uiViewBucket_c(const BucketObject& object)
{
    return std::get_if<uiViewBucket_c>(&object);
}

const uoTempAssemblyWFRDataArray_c* IsType_uoTempAssemblyWFRDataArray_c(const BucketObject& object)
{
    return std::get_if<uoTempAssemblyWFRDataArray_c>(&object);
}

void CDrwgDisplayLists::uiView_c::PreApplyTransforms()
{
    if (bucket && !bucket->hasSourceReference && bucket->data && !bucket->data->hasSourceReference &&
        scaleHint <= 0)
        return;
    TransformPoints(boundary, viewXform);
    TransformEdges(bucket.get(), viewXform);
}
