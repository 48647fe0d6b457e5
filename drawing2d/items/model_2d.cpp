/*
 * Draws a 2D model in two passes: the tables first, then the remaining items through the walk,
 * inside segments of their own. Both passes use the same global style and text state, which the
 * table pass resets before the walk begins.
 */
#include "drawing2d/items/model_2d.h"

#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/items/item_walk.h"
#include "drawing2d/items/tables.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_state.h"

namespace {

// Gives the items that are left for the walk, unless all are.
std::optional<DisplayItemList> RunTablePass(const DisplayItemList& items, const Model2DSetting& setting)
{
    const ScopedValue is3DText(g_textState.is3DText, false);
    g_drawingStyle.SetLineFontManager(setting.lineFontMgr);
    g_drawingStyle.lineStyleMgr = setting.lineStyleMgr;
    // An empty result means that every item is left, which lets the caller walk the original list.
    std::optional<DisplayItemList> others =
        DrawTables(items, setting.versionHistory, setting.oleItems, setting.view);
    g_drawingStyle.Reset();
    g_textState.Reset();
    return others;
}

} // namespace

void Draw2DModel(const DisplayItemList& items, const Model2DSetting& setting)
{
    if (items.empty())
        return;
    const std::optional<DisplayItemList> others = RunTablePass(items, setting);
    // Set only now because the table pass ends by resetting the text state.
    g_textState.transform = setting.transform;

    const SegmentScope model("2dmodel");
    // The key stays in place after the scope closes the segment, so later items can still be
    // directed there.
    g_current2DModelKey = model.Key();
    const SegmentScope layer("layer-1");
    DrawDisplayItemList(others ? *others : items, setting.lineFontMgr, setting.lineStyleMgr,
                        setting.transform,
                        /*fromViewBucket=*/false, &setting.view);
}
