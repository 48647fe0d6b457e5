/*
 * Draws sets of polylines with the colour, pattern and weight that their layer, their display
 * record and their own line properties call for, and fills the regions that outlines enclose. For
 * each polyline, DrawBucketPolylines finds the layer and selects its pen if there is one;
 * DrawBucketPolyline then applies the line's own properties, DrawAsDisplayed picks the display
 * record, and DrawInLook chooses the segment. The points finally pass through the shared polyline
 * buffer. Managers and the current view come from g_drawingStyle.
 */
#include "drawing2d/sheets/bucket_polylines.h"

#include "addin/core/record_numbers.h"
#include "addin/core/segments.h"
#include "drawing2d/items/fill_region.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/layer_attributes.h"
#include "drawing2d/style/layer_display.h"
#include "drawing2d/style/palette.h"
#include "platform/foundation/format.h"
#include "platform/utilities/system.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kNoColor = -1;
// Stands for a missing weight in a segment's name. WeightOf never gives less than 0, so it cannot
// be mistaken for a real one.
constexpr int kNoWeight = -1;

// What a polyline's set and its layer have settled before it is drawn.
struct EdgeStyle {
    std::uint32_t penColor;
    LineFontType type;
    int layerIndex;
    // Set when the layer's pen is already selected; the polyline's own pen is then left out.
    bool hasLayerPen;
};

int WeightOf(const utLineWidth_c& width) { return std::max(width.getWidthInScreenPixels(), 0); }

int StyleNumberOf(const CString& lineStyleName)
{
    // Needs a line style manager, which DrawBucketPolylines checks for before it draws anything.
    return moLineViz_c::GetLineStyleEnum(lineStyleName, *g_drawingStyle.lineStyleMgr);
}

uoDisplayUserPen_c MakeLayerPen(int layer, std::uint32_t color, const utLineWidth_c& width, int styleNumber)
{
    moLineViz_c look;
    look.setStyle(styleNumber, *g_drawingStyle.lineStyleMgr);
    return {color, width, styleNumber, layer, std::move(look.lineStyleName)};
}

uoDisplayUserPen_c OwnPenOf(const LayerDisplayRecord& display, std::uint32_t penColor)
{
    const uiLFConfig_c* font = LineFontOf(display, LineFontType::Visible);
    // A record without a layer, marked by a negative number, takes the colour of the set's pen.
    return MakeLayerPen(display.layer, display.layer >= 0 ? display.color : penColor, display.width,
                        font ? StyleNumberOf(font->lineStyleName) : 0);
}

// The pen has to outlive the draw step. Reset does not bring back an earlier pen, so calls must
// not be nested; DrawAsDisplayed keeps to this by using a polyline's own pen just where the layer
// has none.
template <class Step>
void DrawWithPen(const uoDisplayUserPen_c& pen, Step draw)
{
    g_drawingStyle.SelectStyle(nullptr, &pen);
    draw();
    g_drawingStyle.Reset();
}

const LayerDisplayRecord* DisplayOfPolyline(const gcBucketPoly_c& polyline)
{
    if (!g_drawingStyle.currentView)
        return nullptr;
    const auto& displays = g_drawingStyle.currentView->displayByPolylineId;
    const auto found = displays.find(polyline.id);
    return found != displays.end() ? found->second.get() : nullptr;
}

const LayerDisplayRecord* DisplayOfLayer(int layerIndex)
{
    // Uses the current view without a test, because DrawAsDisplayed comes here after finding a
    // record in that view. The index must belong to the same view, so the PolylineLayers has to be
    // built from it.
    return layerIndex >= 0 ? g_drawingStyle.currentView->layers[layerIndex].display.get() : nullptr;
}

void ApplyLineViz(const moLineViz_c& lineViz)
{
    if (lineViz.color != kNoColor)
        SegSetColor(static_cast<std::uint32_t>(lineViz.color));
    SetLineAndEdgeWeight(WeightOf(lineViz.width));
    g_drawingStyle.ApplyLinePattern(lineViz.lineStyleName);
}

// What a polyline's display record makes of its pattern and its weight. An empty pattern, or no weight,
// leaves the one that the polyline inherits.
struct EdgeLook {
    CString pattern;
    std::optional<int> weight;
};

CString PatternOf(const CString& lineStyleName)
{
    return g_drawingStyle.lineStyleMgr->getHOOPSLineName(lineStyleName);
}

// What the polyline's own record says holds over the layer's line font.
EdgeLook LookOfLayerDisplay(const LayerDisplayRecord& display, LineFontType type, const moLineViz_c* lineViz)
{
    EdgeLook look;
    const uiLFConfig_c* font = LineFontOf(display, type);
    if (!KeepsPattern(display)) {
        if (lineViz && StyleNumberOf(lineViz->lineStyleName) > 0)
            look.pattern = PatternOf(lineViz->lineStyleName);
        else if (font)
            look.pattern = PatternOf(font->lineStyleName);
    }

    // With an own weight of 3 the result is 3. With an own weight of 0 and a font of weight 2 it
    // is 2, unless the record keeps its width, which leaves the 0. With neither a line property
    // nor a font the weight stays unset and is inherited.
    const std::optional<int> ownWeight = lineViz ? std::optional(WeightOf(lineViz->width)) : std::nullopt;
    if (KeepsWidth(display) || ownWeight.value_or(0) > 0)
        look.weight = ownWeight;
    else if (font)
        look.weight = WeightOf(font->width);
    return look;
}

void DrawPoints(const gcBucketPoly_c& polyline)
{
    // The buffer is shared, so it must be empty at this point, or the leftover points would join
    // this polyline.
    for (const mgPoint_c& point : polyline.getPointList())
        PushBufferPoint(point);
    FlushPolylineBuffer();
}

EString LookSegmentName(const EdgeLook& look)
{
    // Built from the pattern and the weight alone, so equal looks get the same name. A missing
    // weight gives "w-1" and a weight of 0 gives "w0", which keeps the two apart.
    const EString text = LoadEString("p%sw%d", look.pattern, look.weight.value_or(kNoWeight));
    return LoadEString("look%u", Utils::HashKey(text));
}

// The open segment holds the polylines that keep its look. One with a look of its own goes into a child named
// by that look, which it shares with the others that have the same.
void DrawInLook(const gcBucketPoly_c& polyline, const EdgeLook& look)
{
    if (look.pattern.empty() && !look.weight) {
        DrawPoints(polyline);
        return;
    }
    const SegmentScope segment(LookSegmentName(look));
    if (!look.pattern.empty())
        SetLineAndEdgePattern(look.pattern);
    if (look.weight)
        SetLineAndEdgeWeight(*look.weight);
    DrawPoints(polyline);
}

void DrawAsDisplayed(const gcBucketPoly_c& polyline, const EdgeStyle& style)
{
    const auto draw = [&](const LayerDisplayRecord& display) {
        DrawInLook(polyline, LookOfLayerDisplay(display, style.type, polyline.getUserLineProperty()));
    };

    // Without a record the polyline inherits everything. Otherwise its own pen comes first,
    // provided that the layer has not set one, then the layer's record, and last the polyline's
    // own record.
    const LayerDisplayRecord* display = DisplayOfPolyline(polyline);
    if (!display)
        DrawPoints(polyline);
    else if (display->ownPen && !style.hasLayerPen)
        DrawWithPen(OwnPenOf(*display, style.penColor), [&] { draw(*display); });
    else if (const LayerDisplayRecord* ofLayer = DisplayOfLayer(style.layerIndex))
        draw(*ofLayer);
    else
        draw(*display);
}

void DrawBucketPolyline(const gcBucketPoly_c& polyline, const EdgeStyle& style)
{
    const moLineViz_c* lineViz = polyline.getUserLineProperty();
    if (!lineViz) {
        DrawAsDisplayed(polyline, style);
    } else if (lineViz->visible) {
        // Opened around the look's segment, so that a pattern or weight from the look holds over
        // the one set here. A line property that is not visible draws nothing.
        const SegmentScope segment(LoadEString("lineviz%d", RecordNumber(lineViz)));
        ApplyLineViz(*lineViz);
        DrawAsDisplayed(polyline, style);
    }
}

} // namespace

PolylineLayers::PolylineLayers(const CDrwgDisplayLists::uiView_c* view)
{
    if (!view || view->layers.empty())
        return;
    for (int index = 0; index < std::ssize(view->layers); ++index) {
        // An id listed on several layers ends up with the last of them.
        for (const int id : view->layers[index].polylineIds)
            m_indexById[id] = index;
    }
    // A view that lies on one layer as a whole does not list its polylines.
    if (m_indexById.empty())
        m_indexOfUnlisted = 0;
}

int PolylineLayers::IndexOf(const gcBucketPoly_c& polyline) const
{
    const auto found = m_indexById.find(polyline.id);
    return found != m_indexById.end() ? found->second : m_indexOfUnlisted;
}

void DrawBucketPolylines(const PolylineSet& polylines, int pen, LineFontType type,
                         const PolylineLayers& layers)
{
    if (!g_drawingStyle.lineStyleMgr)
        return;

    const std::uint32_t penColor = PaletteColor(pen);
    for (const gcBucketPoly_c& polyline : polylines) {
        const int layerIndex = layers.IndexOf(polyline);
        LayerAttributes layer{.color = penColor};
        // Filling in `layer` is a side effect of this call, so the pen below must be made after
        // it. The set's colour is put in beforehand as the starting value.
        const EdgeStyle style{penColor, type, layerIndex, GetLayerAttributes(layerIndex, layer)};
        if (style.hasLayerPen) {
            DrawWithPen(MakeLayerPen(layer.number, layer.color, layer.width, layer.lineStyleIndex + 1),
                        [&] { DrawBucketPolyline(polyline, style); });
        } else {
            DrawBucketPolyline(polyline, style);
        }
    }
}

void DrawSolidFillBucket(const PolylineSet& outlines)
{
    FillRegion region;
    for (const gcBucketPoly_c& outline : outlines) {
        // A flagged outline first draws what has been gathered, and the exchange leaves an empty
        // region for it to start. With flags true, false, true, the first two outlines are drawn
        // together at the third, and the third after the loop.
        if (outline.newRegion)
            DrawFillRegion(std::exchange(region, {}));
        const std::vector<mgPoint_c>& points = outline.getPointList();
        // Starts at 1, so outlines with no point or a single one add nothing. No segment is added
        // from the last point back to the first.
        for (std::size_t end = 1; end < points.size(); ++end)
            region.AddSegment(points[end - 1], points[end]);
    }
    DrawFillRegion(region);
}
