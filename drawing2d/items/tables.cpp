/*
 * Separates the tables of a display list from its other items and draws the visible ones, each
 * into its own segment. DrawTables walks the list once: a table item opens a run, the run's items
 * go through DrawDisplayItem with one walk state shared by all the tables, and items outside the
 * runs are collected for the caller. Drawing also changes two globals, g_textState and
 * g_drawingStyle, and the style is reset after each table.
 */
#include "drawing2d/items/tables.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/items/annotation_options.h"
#include "drawing2d/items/dispatcher.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/notes_area.h"
#include "drawing2d/text/text_state.h"
#include "markup/ole/item_images.h"
#include "platform/foundation/format.h"
#include "platform/reader/document.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/model.h"
#include "platform/viewer/options.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kLastVersionWithoutTableKinds = 4100;
constexpr int kFirstVersionThatModelsRecord = 10100;
/// The annotation view whose tables lie flat on the screen.
constexpr int kFlatAnnotationViewId = 200;

/// By TableKind.
constexpr const char* kSegmentNames[] = {
    "Table-Other%d",    "Table-BOM%d",      "Table-TitleBlock%d",
    "Table-Revision%d", "Table-Weldment%d", "Table-Hole%d",
};

// All the 2D models of a view put their tables below one root, and each table keeps a segment to itself.
EString UnusedTableName(TableKind kind, int& count)
{
    // The caller's count is carried from table to table, so the search resumes where the last one
    // of this kind stopped. With Table-BOM1 and Table-BOM2 already there, a count of 0 ends at 3
    // and the name is Table-BOM3.
    EString name;
    do
        name = LoadEString(kSegmentNames[static_cast<int>(kind)], ++count);
    while (HoopsUtils::SegmentExists(name));
    return name;
}

bool BeginsTable(const uoDisplayItem_c& item) { return item.type == DIT_Table && item.payload; }
// A table item without a payload neither begins nor ends a run, so inside a run it counts as
// content.
bool EndsTable(const uoDisplayItem_c& item) { return item.type == DIT_RunEnd || BeginsTable(item); }

TableKind KindOf(const uoDisplayGTableItem_c& table, const moVersionHistory_c* versionHistory)
{
    if (!versionHistory)
        return TableKind::Other;
    if (versionHistory->getCurrentVersion() <= kLastVersionWithoutTableKinds)
        return TableKind::BillOfMaterials;
    // The kind later indexes kSegmentNames, so a value outside the enum's range has to become
    // Other here.
    return table.kind >= TableKind::Other && table.kind <= TableKind::Hole ? table.kind : TableKind::Other;
}

bool LiesInNotesArea(const uoDisplayGTableItem_c& table, const HoopsView& view)
{
    // The model's segment is open for this lookup alone. It is closed again on return, so the
    // options that SetTableOptions sets afterwards still land on the table.
    const SegmentScope model(view.GetModelKey());
    return HasNotesAreaView(table.annotationViewId);
}

void SetTableOptions(const uoDisplayGTableItem_c& table, const HoopsView& view)
{
    Graphics().SetVisibility("cutting plane=off");
    if (VantixOptions::GetOptions().mbdEnabled) {
        SetAnnotationViewOption(table.annotationViewId);
        Graphics().SetUserOptions("faceIDs=-555 :");
    }
    Graphics().SetRenderingOptions("depth range = (0,0.1)");
    if (!table.getTableName().empty())
        SegSetOption("name", table.getTableName());
    if (LiesInNotesArea(table, view))
        Graphics().SetUserOptions("notesarea=1");
}

void RecordVersion(const moVersionHistory_c* versionHistory, HoopsModel* model)
{
    if (model && versionHistory && versionHistory->getCurrentVersion() >= kFirstVersionThatModelsRecord)
        model->displayListVersion = LoadEString("%d", versionHistory->getCurrentVersion());
}

void DrawTableContent(std::span<const uoDisplayItem_c> content, WalkState& state)
{
    for (const uoDisplayItem_c& item : content) {
        if (item.type != DIT_Polygon)
            DrawDisplayItem(item, state);
    }

    // The style ends with the table, but the next table has the document's line fonts too.
    const uiLineFontMgr_c* lineFontMgr = g_drawingStyle.lineFontMgr;
    g_drawingStyle.Reset();
    g_drawingStyle.SetLineFontManager(lineFontMgr);
}

} // namespace

std::optional<DisplayItemList> DrawTables(const DisplayItemList& items,
                                          const moVersionHistory_c* versionHistory, OleItemList* oleItems,
                                          HoopsView& view)
{
    const SegmentScope model("2DModel");
    // Tested before anything is copied. With no table the caller gets nullopt and can go on using
    // its own list.
    if (std::ranges::none_of(items, BeginsTable))
        return std::nullopt;

    // Collected from the whole list, not from a single table's run.
    const HyperlinkOwners hyperlinks = CollectHyperlinkOwners(items);
    WalkState state{hyperlinks};
    std::map<TableKind, int> counts;

    const auto drawTable = [&](const uoDisplayGTableItem_c& table, std::span<const uoDisplayItem_c> content) {
        const TableKind kind = KindOf(table, versionHistory);
        const SegmentScope root("Table-BOM-Root");
        const SegmentScope segment(UnusedTableName(kind, counts[kind]));
        SetTableOptions(table, view);
        if (oleItems)
            RenderOleItemsById(table.oleItemIds, *oleItems);
        RecordVersion(versionHistory, view.GetHoopsModel());
        g_textState.is3DText = table.annotationViewId != kFlatAnnotationViewId;
        DrawTableContent(content, state);
    };

    DisplayItemList others;
    others.reserve(items.size());
    for (auto next = items.begin(); next != items.end();) {
        const uoDisplayItem_c& item = *next++;
        if (!BeginsTable(item)) {
            others.push_back(item);
            continue;
        }
        // The run stops before its end item or the next table, and the walk resumes on that very
        // item. A table that follows directly is therefore drawn too, while an end item passes to
        // the others. An invisible table's content is skipped, neither drawn nor returned.
        const auto end = std::find_if(next, items.end(), EndsTable);
        if (const auto& table = *item.payloadAs<uoDisplayGTableItem_c>(); table.visible)
            drawTable(table, {next, end});
        next = end;
    }
    return others;
}
