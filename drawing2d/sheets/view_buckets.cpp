/*
 * Turns a bucket into segments: "modelitems" for its edges and nested sublists,
 * "nonmodelitems/DLbucket" for its display items. DrawViewBucket packs the two managers and the
 * layers of g_drawingStyle.currentView into a context, which DrawBucket hands down the recursion,
 * so the current view must be set beforehand. The caller's mask and the bucket's own mode together
 * choose the edge sets. Before each set is drawn, its line font is written to the shared drawing
 * style, which the polyline drawing relies on.
 */
#include "drawing2d/sheets/view_buckets.h"

#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/items/item_walk.h"
#include "drawing2d/sheets/bucket_polylines.h"
#include "drawing2d/style/drawing_style.h"
#include "platform/foundation/format.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/options.h"

namespace {

using Bucket = uiViewBucket_c;

// One row ties a mask bit to its segment, line font, polylines and pen. The member pointers let a
// single loop draw all the sets. A new set needs a row and a bit, a place in kHiddenEdges if it is
// hidden, and a wider kAllEdges, whose twelve bits are all taken.
struct EdgeSet {
    EdgeMask bit;
    const char* segment;
    LineFontType type;
    PolylineSet BucketData::*polylines;
    int Bucket::*pen;
};

using enum LineFontType;

// In drawing order. The solid fills come after them.
constexpr EdgeSet kEdgeSets[] = {
    {EdgeBit::Silhouette, "SilhBucket", Visible, &BucketData::silhouette, &Bucket::silhouettePen},
    {EdgeBit::HiddenSilhouette, "SilhHBucket", Hidden, &BucketData::hiddenSilhouette, &Bucket::hiddenPen},
    {EdgeBit::Wire, "WireBucket", Visible, &BucketData::wire, &Bucket::visiblePen},
    {EdgeBit::Hidden, "HiddenBucket", Hidden, &BucketData::hidden, &Bucket::hiddenPen},
    {EdgeBit::Hatch, "HatchBucket", Crosshatch, &BucketData::hatch, &Bucket::hatchPen},
    {EdgeBit::Auxiliary, "AuxBucket", Visible, &BucketData::auxiliary, &Bucket::auxiliaryPen},
    {EdgeBit::TangentVisible, "TanVBucket", Visible, &BucketData::tangentVisible, &Bucket::visiblePen},
    {EdgeBit::TangentWithFont, "TanVWithFontBucket", TanVisible, &BucketData::tangentVisible,
     &Bucket::visiblePen},
    {EdgeBit::TangentHidden, "TanHBucket", TanHidden, &BucketData::tangentHidden, &Bucket::hiddenPen},
    {EdgeBit::ExplodeVisible, "ExplodeVBucket", ExplodeLines, &BucketData::explodeVisible,
     &Bucket::visiblePen},
    {EdgeBit::ExplodeHidden, "ExplodeHBucket", Hidden, &BucketData::explodeHidden, &Bucket::hiddenPen},
};

// These bits make 0x28A, which leaves 0xD75 for the visible edges. Solid fills fall among the
// visible ones.
constexpr EdgeMask kHiddenEdges =
    EdgeBit::HiddenSilhouette | EdgeBit::Hidden | EdgeBit::TangentHidden | EdgeBit::ExplodeHidden;
constexpr EdgeMask kVisibleEdges = kAllEdges & ~kHiddenEdges;

// What a bucket shares with its sublists.
struct BucketContext {
    const uiLineFontMgr_c* lineFontMgr;
    const apLineStyleMgr_c* lineStyleMgr;
    // Built once for each DrawViewBucket call, so that the sublists share one lookup table.
    PolylineLayers layers;
};

void SetBucketLineFont(LineFontType type, const BucketContext& context)
{
    g_drawingStyle.SetLineFontManager(context.lineFontMgr);
    g_drawingStyle.lineStyleMgr = context.lineStyleMgr;

    // The type is used as an index, so the enumerators and the names must keep the same order.
    const std::wstring_view typeName = LineFontTypeNames[static_cast<std::size_t>(type)];
    // Without a font of this name, the weight, the pattern and lineFontName are left as they were.
    if (const std::optional<uiLFConfig_c> font = g_drawingStyle.FindLineFont(typeName)) {
        SetLineAndEdgeWeight(font->width.getWidthInScreenPixels());
        g_drawingStyle.ApplyLinePattern(font->lineStyleName);
        g_drawingStyle.lineFontName = typeName;
    }
}

void DrawBucketEdges(const Bucket& bucket, EdgeMask mask, const BucketContext& context)
{
    if (!bucket.data)
        return;
    for (const EdgeSet& set : kEdgeSets) {
        // A set outside the mask gets no segment. One inside it gets a segment even when it has no
        // polylines.
        if (!(mask & set.bit))
            continue;
        const SegmentScope segment(set.segment);
        SetBucketLineFont(set.type, context);
        // The unary star binds first: this reads (*bucket.data).*(set.polylines), the list that
        // the table row names.
        DrawBucketPolylines(*bucket.data.*set.polylines, bucket.*set.pen, set.type, context.layers);
    }
    if (mask & EdgeBit::SolidFill) {
        const SegmentScope segment("SolidFillBucket");
        DrawSolidFillBucket(bucket.data->solidFill);
    }
}

void DrawGreyedEdges(const Bucket& bucket, EdgeMask mask, const BucketContext& context)
{
    // A segment of their own keeps the colour off the visible sets beside it, and lets both use
    // the same set names.
    const SegmentScope segment("greyed");
    SegSetColor(VantixOptions::GetOptions().greyedColor);
    DrawBucketEdges(bucket, mask, context);
}

void DrawEdgesOfMode(const Bucket& bucket, EdgeMask mask, const BucketContext& context)
{
    // The mode comes from the bucket at hand, so a sublist may be drawn in another mode than its
    // parent.
    switch (bucket.mode) {
    case DisplayMode::Wireframe:
        DrawBucketEdges(bucket, mask, context);
        break;
    case DisplayMode::HiddenLinesVisible:
    // Both modes build the same segments. A mask of 0x7FF splits into 0x575 drawn normally and
    // 0x28A drawn greyed.
    case DisplayMode::HiddenLinesRemoved:
        DrawBucketEdges(bucket, mask & kVisibleEdges, context);
        DrawGreyedEdges(bucket, mask & kHiddenEdges, context);
        break;
    // Hidden edges are left out altogether in these modes.
    case DisplayMode::Shaded:
    case DisplayMode::Faceted:
    case DisplayMode::Spinning:
        DrawBucketEdges(bucket, mask & kVisibleEdges, context);
        break;
    // Any other mode draws no edges, but the sublists and display items of the bucket still
    // follow.
    default:
        break;
    }
}

void DrawNonModelItems(const Bucket& bucket, const BucketContext& context)
{
    // Opened before the data is checked, so the segment exists for a bucket without data too.
    const SegmentScope segment("nonmodelitems/DLbucket");
    if (!bucket.data)
        return;
    for (const DisplayItemList* items : {&bucket.data->firstItems, &bucket.data->secondItems}) {
        DrawDisplayItemList(*items, context.lineFontMgr, context.lineStyleMgr, mgXform_c(),
                            /*fromViewBucket=*/true, /*view=*/nullptr);
    }
}

bool IsDrawn(const Bucket& bucket)
{
    constexpr std::uint32_t kDrawnFlag = 0x1;
    return bucket.flags & kDrawnFlag;
}

void DrawBucket(const Bucket& bucket, EdgeMask mask, const BucketContext& context)
{
    // A bucket that is not drawn takes its sublists and display items with it.
    if (!IsDrawn(bucket))
        return;
    {
        // Closed before the display items are drawn, as a view later moves what is in this segment
        // and not what lies beside it.
        const SegmentScope modelItems("modelitems");
        DrawEdgesOfMode(bucket, mask, context);
        for (int i = 0; i < std::ssize(bucket.sublists); ++i) {
            if (const Bucket* sublist = bucket.sublists[i].get()) {
                // A null sublist leaves a gap in the numbers, so each number is the index in the
                // bucket. The nesting passes the parent's placement on.
                const SegmentScope segment(LoadEString("sublist%d", i));
                DrawBucket(*sublist, mask, context);
            }
        }
    }
    DrawNonModelItems(bucket, context);
}

// A placement is added to what the segment has already, so the components of a second wireframe beside the
// first must not reuse the segments of its components.
EString UnusedComponentName(int& number)
{
    // If "component0" and "component1" exist, the result is "component2" and the number is left at
    // 3, ready for the next component.
    EString name;
    do
        name = LoadEString("component%d", number++);
    while (HoopsUtils::SegmentExists(name));
    return name;
}

void DrawAssemblyWireframe(const uoTempAssemblyWFRDataArray_c& components, const uiLineFontMgr_c* lineFontMgr,
                           const apLineStyleMgr_c* lineStyleMgr)
{
    int number = 0;
    for (const auto& component : components) {
        const SegmentScope segment(UnusedComponentName(number));
        SegApplyXform(component.placement);
        // Goes through the public function because it accepts a component without a bucket.
        DrawViewBucket(component.bucket.get(), lineFontMgr, lineStyleMgr, kAllEdges);
    }
}

} // namespace

void DrawViewBucket(const uiViewBucket_c* bucket, const uiLineFontMgr_c* lineFontMgr,
                    const apLineStyleMgr_c* lineStyleMgr, EdgeMask mask)
{
    if (bucket)
        DrawBucket(*bucket, mask, {lineFontMgr, lineStyleMgr, PolylineLayers(g_drawingStyle.currentView)});
}

void DrawBucketArray(const ViewBucketArray& buckets, const uiLineFontMgr_c* lineFontMgr,
                     const apLineStyleMgr_c* lineStyleMgr)
{
    // An entry of neither type is passed over.
    for (const BucketObject& entry : buckets) {
        if (const auto* bucket = IsType_uiViewBucket_c(entry))
            DrawViewBucket(bucket, lineFontMgr, lineStyleMgr, kAllEdges);
        else if (const auto* components = IsType_uoTempAssemblyWFRDataArray_c(entry))
            DrawAssemblyWireframe(*components, lineFontMgr, lineStyleMgr);
    }
}
