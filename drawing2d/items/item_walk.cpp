/*
 * Feeds one list of items through the dispatcher, with the global text state and drawing style set
 * up before and reset after. Hyperlinks are collected in a pass of their own beforehand, because a
 * link follows its text in the list but is needed when that text is drawn.
 */
#include "drawing2d/items/item_walk.h"

#include "drawing2d/items/annotation_context.h"
#include "drawing2d/items/dispatcher.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_state.h"
#include "platform/utilities/system.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

namespace {

// The items of a view bucket come without a view, and are drawn as those of a drawing are.
bool ShowsDrawing(HoopsView* view)
{
    if (!view)
        return true;
    const HoopsModel* model = view->GetHoopsModel();
    // The extension is compared without regard to case. A view without a model does not count as a
    // drawing.
    return model && LocalUtils::FindExtension(model->GetFileName()).CompareNoCase("qrxdrw") == 0;
}

} // namespace

bool DrawDisplayItemList(const DisplayItemList& items, const uiLineFontMgr_c* lineFontMgr,
                         const apLineStyleMgr_c* lineStyleMgr, const mgXform_c& transform,
                         bool fromViewBucket, HoopsView* view)
{
    if (items.empty())
        return false;
    g_textState.transform = transform;
    g_drawingStyle.SetLineFontManager(lineFontMgr);
    g_drawingStyle.lineStyleMgr = lineStyleMgr;

    const HyperlinkOwners hyperlinks = CollectHyperlinkOwners(items);
    AnnotationLayerContext context;
    WalkState state{hyperlinks, &context, fromViewBucket, ShowsDrawing(view)};
    bool visible = true;
    for (const uoDisplayItem_c& item : items) {
        // Tracked even while items are hidden, so the flag is right when they show again. A
        // table's visibility holds for everything after it, up to the next table that has a
        // record.
        if (item.type == DIT_AnnotationBegin || item.type == DIT_AnnotationEnd)
            context.active = item.type == DIT_AnnotationBegin;
        else if (item.type == DIT_Table && item.payload)
            visible = item.payloadAs<uoDisplayGTableItem_c>()->visible;
        if (visible)
            DrawDisplayItem(item, state);
    }

    g_drawingStyle.Reset();
    g_textState.Reset();
    return true;
}
