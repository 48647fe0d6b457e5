/*
 * Offers each item to up to three stages and stops at the first that takes it: drawing as content,
 * a change within the active annotation, and a change of the general state. An item that the
 * annotation declines thus falls through to the global drawing style and text state. The fill
 * region, the notes flag and the annotation context live in WalkState between calls, so the items
 * have to come in list order.
 */
#include "drawing2d/items/dispatcher.h"

#include "addin/core/segments.h"
#include "drawing2d/items/annotation_context.h"
#include "drawing2d/items/center_of_mass.h"
#include "drawing2d/items/parabola.h"
#include "drawing2d/items/sketch_text.h"
#include "drawing2d/items/weld_beads.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_blocks.h"
#include "drawing2d/text/text_entities.h"
#include "drawing2d/text/text_state.h"

namespace {

bool IsInfinite(const LineRecord& line)
{
    // Either bit is enough: flags of 0x2, 0x4 or 0x6 make the line infinite, and 0x1 does not.
    constexpr std::uint8_t kEndlessEitherWay = 0x2 | 0x4;
    return (line.flags & kEndlessEitherWay) != 0;
}

void SetIgnoreIfPrinting(bool ignore)
{
    g_drawingStyle.ignoreIfPrinting = ignore;
    g_drawingStyle.OpenStyleSegment();
}

void BeginFill(WalkState& state)
{
    // A second begin before the end keeps the region and the lines gathered so far.
    if (!state.fillRegion)
        state.fillRegion.emplace();
}

void EndFill(WalkState& state)
{
    if (state.fillRegion)
        DrawFillRegion(*state.fillRegion);
    // From here on lines are drawn again instead of being collected. An end without a begin passes
    // through without effect.
    state.fillRegion.reset();
}

void BeginAnnotation(AnnotationLayerContext& context, const AnnotationBeginRecord* record)
{
    // Closed even when the record is missing, and before the context gets to open anything, so
    // that the annotation's content does not land below the style of an earlier item.
    g_drawingStyle.CloseStyleSegment();
    if (record)
        context.BeginAnnotation(*record);
}

void EndAnnotation(AnnotationLayerContext& context, const AnnotationEndRecord* record)
{
    // The context comes first, so that it has finished with its own segments before the
    // replacement layer is opened.
    context.EndAnnotation(record);
    // It takes the place of a style segment, so the next pen, or the end of the walk, closes it.
    g_drawingStyle.openKey = SegOpen("layer-1");
}

AnnotationLayerContext* ActiveContext(const WalkState& state)
{
    // Null also for a context that is there but inactive. The walk switches the flag before it
    // passes on a begin or an end, so a begin item already finds the context active, and an end
    // item finds it inactive.
    return state.context && state.context->active ? state.context : nullptr;
}

void DrawLineItem(const LineRecord& line, WalkState& state)
{
    // A fill takes precedence over an annotation. Its lines only mark a border, so their infinite
    // flag is not looked at.
    if (state.fillRegion)
        state.fillRegion->AddSegment(line.start, line.end);
    else if (ActiveContext(state))
        DrawAnnotationLine(line.start, line.end, IsInfinite(line));
    else
        SegDrawLine(line.start, line.end, IsInfinite(line));
}

void DrawTextBlockItem(TextBlockRecord& block, const HyperlinkOwners& hyperlinks)
{
    // The map is keyed by payload address, so the lookup needs the list's own record and would
    // miss a copy of it.
    const auto found = hyperlinks.find(&block);
    DrawTextBlock(block, found == hyperlinks.end() ? nullptr : found->second);
}

void DrawContextText(TextRecord& text, const WalkState& state, const AnnotationLayerContext& context)
{
    // DrawTextEntity receives no font, so the annotation's font has to be put into the shared text
    // state before each text. Font items inside an annotation reach the context and not that
    // state.
    g_textState.SetFont(context.FontInUse());
    DrawTextEntity(text, state.fromViewBucket, state.notesOn, context.TextSegmentKey());
}

void DrawTextItem(TextRecord& text, const WalkState& state)
{
    if (const AnnotationLayerContext* context = ActiveContext(state))
        DrawContextText(text, state, *context);
    else
        DrawTextEntity(text, state.fromViewBucket, state.notesOn, kNoKey);
}

// False for an item that is no content.
bool DrawContent(const uoDisplayItem_c& item, WalkState& state)
{
    // Circles are flattened only in a drawing, and there only outside a fill. The cases below
    // dereference the payload without a test, because DrawDisplayItem calls this only for an item
    // that has one.
    const bool drawingOutsideFill = state.isDrawing && !state.fillRegion;
    switch (item.type) {
    case DIT_Marker:
        DrawMarkerItem(*item.payloadAs<MarkerRecord>());
        break;
    case DIT_CircleArc:
        DrawCircleItem(*item.payloadAs<CircleRecord>(), /*flatten=*/drawingOutsideFill);
        break;
    case DIT_Ellipse:
        DrawEllipseItem(*item.payloadAs<EllipseRecord>());
        break;
    case DIT_Line:
        DrawLineItem(*item.payloadAs<LineRecord>(), state);
        break;
    case DIT_Polyline:
        DrawPolylineItem(*item.payloadAs<PolylineRecord>());
        break;
    case DIT_Polygon:
        DrawPolygonItem(*item.payloadAs<PolygonRecord>());
        break;
    case DIT_Parabola:
        DrawParabola(*item.payloadAs<ParabolaRecord>());
        break;
    case DIT_TextBlock:
    case DIT_TextBlockAlt:
        DrawTextBlockItem(*item.payloadAs<TextBlockRecord>(), state.hyperlinks);
        break;
    case DIT_Text:
        DrawTextItem(*item.payloadAs<TextRecord>(), state);
        break;
    case DIT_SketchText:
        DrawSketchText(*item.payloadAs<SketchTextRecord>());
        break;
    case DIT_SymbolItem:
        DrawSymbolItem(*item.payloadAs<SymbolItemRecord>());
        break;
    case DIT_WeldBead:
        DrawWeldBead(*item.payloadAs<uoDisplayPipeSpline_c>());
        break;
    case DIT_CenterOfMass:
        DrawCenterOfMassMarker(*item.payloadAs<CenterOfMassRecord>());
        break;
    default:
        // Not an error: the item goes on to the stages that change state.
        return false;
    }
    return true;
}

// False for an item that means the same within an annotation as outside.
bool ChangeAnnotationState(const uoDisplayItem_c& item, AnnotationLayerContext& context)
{
    switch (item.type) {
    case DIT_Pen:
        // A pen without a record still counts as handled. Otherwise it would fall through and
        // select a style in the global drawing style in the middle of an annotation.
        if (item.payload)
            context.ApplyPen(*item.payloadAs<PenRecord>());
        break;
    case DIT_LineStyle:
        if (item.payload)
            context.ApplyLineStyle(*item.payloadAs<uoDisplayUserPen_c>());
        break;
    case DIT_Font:
    case DIT_FontAlt:
        // Unlike pens and line styles, a font item is passed on even without its record.
        context.ApplyFont(item.payloadAs<FontRecord>());
        break;
    case DIT_Flip:
        context.BeginFlip();
        break;
    case DIT_ViewNormal:
        if (item.payload)
            context.ApplyViewNormal(*item.payloadAs<ViewNormalRecord>());
        break;
    case DIT_IgnorePrintOn:
    case DIT_IgnorePrintOff:
        // Until the annotation has chosen a segment, the item does what it does outside.
        if (!context.HasSelection())
            return false;
        // The flag is the one used outside annotations too, but here the context applies it, and
        // no style segment is opened.
        g_drawingStyle.ignoreIfPrinting = item.type == DIT_IgnorePrintOn;
        context.ApplyIgnoreIfPrinting();
        break;
    default:
        return false;
    }
    return true;
}

void ChangeState(const uoDisplayItem_c& item, WalkState& state)
{
    switch (item.type) {
    case DIT_Pen:
        // A pen and a line style each select a style by themselves, with null in the other's
        // place.
        g_drawingStyle.SelectStyle(item.payloadAs<PenRecord>(), nullptr);
        break;
    case DIT_LineStyle:
        g_drawingStyle.SelectStyle(nullptr, item.payloadAs<uoDisplayUserPen_c>());
        break;
    case DIT_Font:
    case DIT_FontAlt:
        g_textState.SetFont(item.payloadAs<FontRecord>());
        break;
    case DIT_FillBegin:
        BeginFill(state);
        break;
    case DIT_FillEnd:
        EndFill(state);
        break;
    case DIT_IgnorePrintOn:
    case DIT_IgnorePrintOff:
        SetIgnoreIfPrinting(item.type == DIT_IgnorePrintOn);
        break;
    case DIT_AnnotationBegin:
        // Begin and end arrive here even while the context is active, because
        // ChangeAnnotationState declines them.
        if (state.context)
            BeginAnnotation(*state.context, item.payloadAs<AnnotationBeginRecord>());
        break;
    case DIT_AnnotationEnd:
        if (state.context)
            EndAnnotation(*state.context, item.payloadAs<AnnotationEndRecord>());
        break;
    case DIT_NotesOn:
        state.notesOn = true;
        g_drawingStyle.notesBehindSheet = true;
        break;
    case DIT_NotesOff:
        state.notesOn = false;
        break;
    case DIT_TextDepth:
        // Takes the offset as it is at this moment. Later changes to the style's offset reach the
        // text only with the next item of this type.
        g_textState.depthOffset = g_drawingStyle.depthOffset;
        break;
    default:
        break;
    }
}

} // namespace

void DrawDisplayItem(const uoDisplayItem_c& item, WalkState& state)
{
    // Content that lacks its payload skips this stage and ends in the default cases below, so it
    // draws nothing.
    if (item.payload && DrawContent(item, state))
        return;
    if (AnnotationLayerContext* context = ActiveContext(state);
        context && ChangeAnnotationState(item, *context))
        return;
    ChangeState(item, state);
}
