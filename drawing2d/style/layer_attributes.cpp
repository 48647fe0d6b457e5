/*
 * Looks up a layer in the current view's table and fills in how its edges look. The record's own
 * style and width go in first, then ApplyCurrentLineFont may replace them for the type of line
 * that was drawn last, and the layer manager adds the name and the on state.
 */
#include "drawing2d/style/layer_attributes.h"

#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/layer_display.h"

namespace {

// A layer may give each type of line a style and a width of its own.
void ApplyCurrentLineFont(const LayerDisplayRecord& display, LayerAttributes& attributes)
{
    const DrawingStyleContext& style = g_drawingStyle;
    if (!style.lineFontDefaults)
        return;
    const int type = style.lineFontDefaults->getLineFontTypeIndex(style.lineFontName);
    // A negative type turns into a huge index in LineFontOf, which then returns null.
    const uiLFConfig_c* font = LineFontOf(display, LineFontType{type});
    if (!font)
        return;

    if (!KeepsPattern(display) && style.lineStyleMgr)
        attributes.lineStyleIndex = style.lineStyleMgr->getLineIndex(font->lineStyleName);
    if (!KeepsWidth(display))
        attributes.width = {font->width.getStandardWidth()};
}

} // namespace

bool GetLayerAttributes(int layerIndex, LayerAttributes& attributes)
{
    attributes.number = kDefaultLayer;
    const CDrwgDisplayLists::uiView_c* view = g_drawingStyle.currentView;
    if (!view)
        return false;
    if (layerIndex < 0 || layerIndex >= std::ssize(view->layers)) {
        attributes.segmentName = LayerSegmentName(kDefaultLayer);
        return false;
    }

    const LayerDisplayRecord* display = view->layers[layerIndex].display.get();
    // The index is in the table even when its record is absent or skipped, so the answer is true,
    // with the default layer's number and the other fields untouched.
    if (!display || display->skip)
        return true;

    attributes.number = display->layer;
    if (display->layer >= 0)
        attributes.color = display->color;
    attributes.lineStyleIndex = display->lineStyleIndex;
    attributes.width = display->width;
    ApplyCurrentLineFont(*display, attributes);

    attributes.segmentName = LayerSegmentName(display->layer);
    if (const uiLayerMgr_c* layers = g_drawingStyle.layerMgr) {
        layers->getLayerName(display->layer, attributes.name);
        attributes.on = layers->isLayerOn(display->layer);
    }
    return true;
}
