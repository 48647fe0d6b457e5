/*
 * Builds a segment for each view that can be shown, below the segment of its sheet. The view first
 * becomes g_drawingStyle.currentView, because the bucket drawing takes its layer table from there.
 * Then the model goes into "3dmodel" and the boundary and edges into "2dmodel", and once both
 * exist their depths are measured and the model is pushed back. The depth of the deepest model so
 * far also sets the shared depth offset for what is drawn later.
 */
#include "drawing2d/sheets/drawing_views.h"

#include "addin/core/graphics.h"
#include "addin/core/resources.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/sheets/view_buckets.h"
#include "drawing2d/sheets/view_model.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/palette.h"
#include "platform/reader/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <algorithm>

using CDrwgDisplayLists::uiView_c;

namespace {

constexpr int kTypesNotShown[] = {1, 2};
constexpr int kFirstVersionWithHighQualityEdges = 6100;
constexpr float kTextClearance = 0.003F;

bool IsShown(const uiView_c& view, const ModelDisplayData& drawing)
{
    // A view on a sheet that does not exist could never be hidden, and would lie over all the others.
    return std::ranges::count(kTypesNotShown, view.type) == 0 && view.sheetIndex >= 0 &&
           view.sheetIndex < std::ssize(drawing.sheets);
}

// The modes are compared by their order, so Faceted and Spinning count as shaded too.
bool IsShaded(const uiView_c& view) { return view.shaded || view.displayMode >= DisplayMode::Shaded; }

// A drawing without a version history counts as too old. Version 6100 passes and 6099 does not.
bool HasHighQualityEdges(const uiView_c& view, const CDispListsDoc* source)
{
    return !view.shaded && source && source->versionHistory &&
           source->versionHistory->getCurrentVersion() >= kFirstVersionWithHighQualityEdges;
}

const char* DisplayModeText(const uiView_c& view, const CDispListsDoc* source)
{
    // By display mode.
    constexpr const char* kTexts[] = {"wireframe", "hlv",      "hlr",         "shaded",
                                      "faceted",   "spinning", "view_default"};

    // Shaded with edges has no mode of its own, so it must be caught before the table is read.
    if (view.displayMode == DisplayMode::Shaded && view.withEdges)
        return HasHighQualityEdges(view, source) ? "shadedHighQualityEdges" : "shadedwithedges";
    // The cast turns a negative mode into a huge number, so one comparison guards both ends: -1
    // and 7 both give "error".
    const auto mode = static_cast<std::size_t>(view.displayMode);
    return mode < std::size(kTexts) ? kTexts[mode] : "error";
}

void DescribeView(EDocument& document, const ModelDisplayData& drawing, int position)
{
    const uiView_c& view = drawing.views[position];
    SegSetOption("name", LoadText(StringId::DrawingViewName, position + 1));
    if (IsShaded(view)) {
        SegSetOption("shaded", "yes");
        document.GetHoopsModel()->SetShaded(true);
    }
    SegSetOption("dispmode", DisplayModeText(view, drawing.document));
}

// TangentVisible and TangentWithFont draw the same polylines, so each result leaves out at least
// one of them. The masks are 0xFBF with a font, 0x73F with tangent edges removed and 0x7FF
// otherwise. The font flag wins when both flags are set.
EdgeMask EdgesOf(const uiView_c& view)
{
    using namespace EdgeBit;
    if (view.tangentEdgesWithFont)
        return kAllEdges & ~TangentVisible;
    if (view.tangentEdgesRemoved)
        return kAllEdges & ~(TangentVisible | TangentHidden | TangentWithFont);
    return kAllEdges & ~TangentWithFont;
}

void DrawBoundary(std::span<const mgPoint_c> boundary)
{
    if (boundary.empty())
        return;
    // The name matters: PlaceModelItems searches for it, and so moves the outline together with
    // the edges.
    const SegmentScope segment("modelitems");
    for (const mgPoint_c& point : boundary)
        PushBufferPoint(point);
    // The stored boundary does not repeat its first point, so the outline is closed here.
    PushBufferPoint(boundary.front());
    FlushPolylineBuffer();
}

// In every other case the reader has applied the view transform to the points themselves.
bool EdgesNeedViewTransform(const uiView_c& view)
{
    // A view without a bucket or without data answers false, and its boundary then gets the sheet
    // transform alone.
    const uiViewBucket_c* bucket = view.bucket.get();
    return bucket && !bucket->hasSourceReference && bucket->data && !bucket->data->hasSourceReference &&
           view.scaleHint <= 0;
}

// The other items are stored in the sheet's coordinates, and stay where they are.
void PlaceModelItems(const uiView_c& view)
{
    // The pattern reaches the "modelitems" directly below a layer. Those of sublists lie deeper
    // and inherit the placement, so they are not moved twice.
    for (const std::string& path : FindSegments("./*layer*/modelitems")) {
        const SegmentScope segment(path);
        if (EdgesNeedViewTransform(view))
            SegApplyXform(view.viewXform);
        else
            SegSetOption("missing qxdl scale", LoadEString("%f", static_cast<float>(view.viewXform.scale)));
        SegApplyXform(view.sheetXform);
    }
}

void Build2DModel(uiView_c& view, const uiLineFontMgr_c* lineFontMgr, const apLineStyleMgr_c* lineStyleMgr)
{
    // A mode below Wireframe leaves the bucket with its own. Sublists are not touched here and go
    // on using theirs.
    if (view.bucket && view.displayMode >= DisplayMode::Wireframe)
        view.bucket->mode = view.displayMode;
    view.PreApplyTransforms();

    const SegmentScope model("2dmodel");
    {
        const SegmentScope defaultLayer("layer-1");
        SegSetColor(kBlack);
        DrawBoundary(view.boundary);
        DrawViewBucket(view.bucket.get(), lineFontMgr, lineStyleMgr, EdgesOf(view));
    }
    // The layer segment must be closed by now, because the search starts from "2dmodel".
    PlaceModelItems(view);
}

struct DepthRange {
    float back;
    float front;
};

DepthRange DepthRangeOf(EDocument& document, std::string_view segment)
{
    HPoint low;
    HPoint high;
    if (HoopsView* view = document.GetHoopsView())
        view->ComputeCircumcuboidBySpec(segment, low, high);
    return {low.z, high.z};
}

// Returns how deep the model is.
float MoveModelBehindEdges(EDocument& document)
{
    // Both paths are relative to the view's segment, so the measuring has to be done before
    // "3dmodel" is opened.
    const DepthRange edges = DepthRangeOf(document, "2dmodel");
    const DepthRange model = DepthRangeOf(document, "3dmodel");

    const SegmentScope segment("3dmodel");
    // With the edges' back at -0.01 and the model's front at 0.04, the model moves by -0.05. A
    // model whose front is already at -0.02 would give +0.01, and the minimum keeps it in place.
    Graphics().TranslateObject(0, 0, std::min(0.0F, edges.back - model.front));
    return model.front - model.back;
}

} // namespace

EString SheetSegmentName(int sheet) { return LoadEString("sheet%d", sheet); }

void BuildDrawingViews(EDocument& document, ModelDisplayData& drawing, const apLineStyleMgr_c* lineStyleMgr,
                       ProcessedItems& processedItems)
{
    int viewsShown = 0;
    float lowestTextDepth = 0;
    for (int position = 0; position < std::ssize(drawing.views); ++position) {
        uiView_c& view = drawing.views[position];
        if (!IsShown(view, drawing))
            continue;
        // This points into drawing.views and is not reset after the loop, so the drawing must
        // outlive any later use of it.
        g_drawingStyle.currentView = &view;

        const SegmentScope sheet(SheetSegmentName(view.sheetIndex));
        // The number counts the views shown, while the name in DescribeView uses the stored
        // position. If the first view is skipped, the second is "view0" but is named with the
        // number 2.
        const SegmentScope segment(LoadEString("view%d", viewsShown++));
        DescribeView(document, drawing, position);
        {
            const SegmentScope model("3dmodel");
            PlaceViewModel(document, drawing, position, processedItems);
        }
        Build2DModel(view, drawing.lineFontMgr.get(), lineStyleMgr);

        const float textDepth = kTextClearance - MoveModelBehindEdges(document);
        // The offset only ever goes down. Model depths of 0.103 and then 0.053 give -0.1 and
        // -0.05, and the offset stays at -0.1. A model no deeper than the clearance sets nothing.
        if (textDepth < lowestTextDepth)
            g_drawingStyle.depthOffset = lowestTextDepth = textDepth;
    }
}
