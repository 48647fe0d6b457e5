/*
 * Builds the scene of a drawing in two passes over the same sheet segments. The first prepares the
 * shared g_drawingStyle and has the views built; the second opens each sheet's segment to add its
 * options, its format and a segment for each layer. The notesBehindSheet flag is cleared once
 * before the views and read at the end of each sheet, with no reset between sheets.
 */
#include "drawing2d/sheets/drawing_sheets.h"

#include "addin/core/graphics.h"
#include "addin/core/resources.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "drawing2d/sheets/drawing_views.h"
#include "drawing2d/sheets/view_buckets.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/layer_segments.h"
#include "drawing2d/style/palette.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/model.h"

#include <cmath>
#include <limits>

namespace {

void HideAndLock()
{
    // The lock makes this setting win over visibility set further down, so no view or layer below
    // can show itself on a hidden sheet.
    Graphics().SetVisibility("off");
    Graphics().SetRenderingOptions("attribute lock=(visibility)");
}

void SetSizeOption(const char* name, double size)
{
    // A size within about 1.2e-7 of zero leaves the option unset instead of writing a zero.
    if (std::abs(size) > std::numeric_limits<float>::epsilon())
        SegSetOption(name, LoadEString("%f", size));
}

void SetSheetOptions(const SheetData& sheet, int index)
{
    SegSetOption("name", sheet.name.empty() ? LoadText(StringId::SheetName, index + 1) : EString(sheet.name));
    SetSizeOption("fit width", sheet.width);
    SetSizeOption("fit height", sheet.height);
}

// The viewer lists the layers that it finds in the scene, so the empty ones need a segment too.
void BuildDrawingLayers()
{
    const uiLayerMgr_c* layers = g_drawingStyle.layerMgr;
    for (int layer = 0; layers && layer < layers->getLayerCount(); ++layer) {
        CString name;
        // A layer that already has a segment here is left as it is. One with an empty name still
        // gets a segment, but no options.
        if (!layers->getLayerName(layer, name) || HoopsUtils::SegmentExists(LayerSegmentName(layer)))
            continue;
        const SegmentScope segment(LayerSegmentName(layer));
        if (!name.empty())
            SetLayerOptions(name, layers->isLayerOn(layer));
    }
}

void BuildBorderView(const SheetData& sheet, const uiLineFontMgr_c* lineFontMgr,
                     const apLineStyleMgr_c* lineStyleMgr)
{
    const SegmentScope view("BorderView0");
    SegSetOption("name", LoadText(StringId::SheetFormatName));

    const SegmentScope model("2dmodel");
    {
        const SegmentScope defaultLayer("layer-1");
        SegSetColor(kBlack);
        DrawViewBucket(sheet.bucket.get(), lineFontMgr, lineStyleMgr, kAllEdges);
    }
    // Comes after the format is drawn, so that layers with content are found and skipped.
    BuildDrawingLayers();
}

void BuildSheet(const ModelDisplayData& drawing, int index, const apLineStyleMgr_c* lineStyleMgr)
{
    // A null entry is built as a blank sheet, so that segment numbers still match the sheet
    // indexes in the views.
    const SheetData blank;
    const SheetData& sheet = drawing.sheets[index] ? *drawing.sheets[index] : blank;
    // With an active sheet that does not exist, the drawing would open on nothing.
    const bool activeExists = drawing.activeSheet >= 0 && drawing.activeSheet < std::ssize(drawing.sheets);

    const SegmentScope segment(SheetSegmentName(index));
    // With three sheets and an active sheet of 7, sheet 0 stays visible and sheets 1 and 2 are
    // hidden.
    if (index != (activeExists ? drawing.activeSheet : 0))
        HideAndLock();
    SetSheetOptions(sheet, index);
    BuildBorderView(sheet, drawing.lineFontMgr.get(), lineStyleMgr);
    // The segment stays empty: its presence is the whole message.
    if (g_drawingStyle.notesBehindSheet)
        const SegmentScope marker("notesBehindSheet");
}

} // namespace

void BuildDrawingSheets(EDocument& document, ModelDisplayData& drawing, const apLineStyleMgr_c* lineStyleMgr,
                        ProcessedItems& processedItems)
{
    // Must come before the views, as one shaded view is enough to switch this on again.
    document.GetHoopsModel()->SetShaded(false);
    const ScopedValue layers(g_drawingStyle.layerMgr, drawing.layerMgr.get());
    g_drawingStyle.SetLineFontManager(drawing.lineFontMgr.get());
    g_drawingStyle.lineStyleMgr = lineStyleMgr;
    g_drawingStyle.notesBehindSheet = false;

    BuildDrawingViews(document, drawing, lineStyleMgr, processedItems);
    for (int index = 0; index < std::ssize(drawing.sheets); ++index)
        BuildSheet(drawing, index, lineStyleMgr);
}
