#include "markup/ole/item_images.h"

#include "addin/core/host_context.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "markup/ole/item_container.h"
#include "markup/ole/item_mesh.h"
#include "markup/subsegments.h"
#include "platform/foundation/format.h"
#include "platform/reader/document.h"
#include "platform/viewer/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <algorithm>
#include <map>

namespace {

/// The segment that holds the items of a model or of a sheet, and the start of each item's name in it.
constexpr std::string_view kOle = "ole";

/// Those that earlier tables of this import took out of the document's list. Their document keeps them.
std::vector<CRectItem*> g_itemsTakenByTables;

OleItemContainer* ContainerOf(const HoopsModel& model)
{
    return model.document ? GetOleItemContainer(*model.document) : nullptr;
}

HoopsModel* CurrentModel()
{
    ThreadHostObject* host = GetThreadHostObject(CurrentThreadId());
    HoopsView* view = host ? host->GetCurrentView() : nullptr;
    return view ? view->GetHoopsModel() : nullptr;
}

// An item whose sheet does not exist is shown on every sheet.
bool IsOnSheet(std::size_t itemSheet, std::size_t sheet, std::size_t sheetCount)
{
    return itemSheet == sheet || itemSheet >= sheetCount;
}

void BuildModelItems(HoopsModel& model, const OleItemList& items)
{
    const SegmentScope segment(kOle);
    for (int i = 0; i < std::ssize(items); ++i)
        DrawOleItem(model, items[i], i);
}

void BuildSheetItems(HoopsModel& model, const OleItemList& items, const CUIntArray& itemSheets,
                     std::size_t sheetCount)
{
    for (int i = 0; i < std::min(std::ssize(items), std::ssize(itemSheets)); ++i) {
        for (std::size_t sheet = 0; sheet < sheetCount; ++sheet) {
            if (!IsOnSheet(itemSheets[i], sheet, sheetCount))
                continue;
            const SegmentScope segment(LoadEString("Sheet%d/ole", static_cast<int>(sheet)));
            DrawOleItem(model, items[i], i);
        }
    }
}

std::vector<int> FindItemSegmentNumbers(SceneKey holder)
{
    std::vector<int> numbers;
    for (const NamedSegment& segment : SubsegmentsStartingWith(kOle, holder))
        numbers.push_back(segment.name.Mid(kOle.size()).GetAsInt());
    return numbers;
}

// From the ascending positions of the items that belong in the holder to their segments' numbers.
//
// A segment is numbered by its item's position, and an item that was out of sight at first has none: going
// by order would put it in its neighbour's place. Order decides only in a scene that is numbered otherwise.
std::map<int, int> MatchItemSegments(SceneKey holder, const std::vector<int>& positions)
{
    const std::vector<int> numbers = FindItemSegmentNumbers(holder);
    const bool numberedByPosition = std::ranges::all_of(
        numbers, [&](int number) { return std::ranges::binary_search(positions, number); });

    std::map<int, int> matches;
    for (std::size_t i = 0; i < std::min(numbers.size(), positions.size()); ++i)
        matches[numberedByPosition ? numbers[i] : positions[i]] = numbers[i];
    return matches;
}

// Below the segment of a model or of a sheet. Both tests take an item's position.
void RefillItemSegments(HoopsModel& model, SceneKey owner, const OleItemList& items, const RenderScale& scale,
                        const auto& belongsHere, const auto& isDue)
{
    const SegmentScope ownerSegment(owner);
    if (!SegIsPresent(kOle))
        return;

    std::vector<int> positions;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (IsDrawable(items[i]) && belongsHere(i))
            positions.push_back(i);
    }
    const SegmentScope segment(kOle);
    for (const auto& [position, number] : MatchItemSegments(segment.Key(), positions)) {
        if (isDue(position))
            DrawOleItem(model, items[position], number, scale);
    }
}

void RegenerateSheets(HoopsModel& model, const EScnDrawing& drawing, OleItemContainer& container,
                      const RenderScale& scale)
{
    const std::vector<const EScnSheet*> sheets = drawing.GetSheets();
    const EScnSheet* active = drawing.GetActiveSheet();
    // An old archive names no sheets, and its items are then on all of them.
    const CUIntArray& itemSheets = container.GetOleItemSheets();

    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        if (active && static_cast<std::size_t>(active->GetSheetNumber()) != sheet)
            continue;
        const auto belongsHere = [&](std::size_t i) {
            return itemSheets.empty() ||
                   (i < itemSheets.size() && IsOnSheet(itemSheets[i], sheet, sheets.size()));
        };
        const auto isDue = [&](std::size_t i) {
            return itemSheets.empty() || !active || itemSheets[i] == sheet;
        };
        RefillItemSegments(model, sheets[sheet]->GetDBSegment().GetID(), container.GetOleItems(), scale,
                           belongsHere, isDue);
    }
}

// Drawn while it is still listed, since a document without items allows no image.
void DrawTableItem(CRectItem* item, int position)
{
    if (HoopsModel* model = CurrentModel(); model && item->getBBox()) {
        const SegmentScope segment("oleitems");
        DrawOleItem(*model, item, position);
    }
}

} // namespace

void BuildOleItemImages(const CDispListsDoc& document, HoopsModel& model)
{
    OleItemContainer* container = ContainerOf(model);
    if (!container || container->GetOleItems().empty())
        return;
    if (document.drawingData)
        BuildSheetItems(model, container->GetOleItems(), container->GetOleItemSheets(),
                        document.drawingData->sheets.size());
    else
        BuildModelItems(model, container->GetOleItems());
}

void RenderOleItemsById(std::span<const int> ids, OleItemList& items)
{
    std::vector<CRectItem*> taken;
    for (int position = 0; position < std::ssize(ids); ++position) {
        const auto hasId = [id = ids[position]](const CRectItem* item) { return item->itemNumber == id; };
        // A null item ends the search.
        const auto found =
            std::ranges::find_if(items, [&](const CRectItem* item) { return !item || hasId(item); });
        if (found != items.end() && *found) {
            DrawTableItem(*found, position);
            taken.push_back(*found);
            items.erase(found);
        } else if (const auto earlier = std::ranges::find_if(g_itemsTakenByTables, hasId);
                   found == items.end() && earlier != g_itemsTakenByTables.end()) {
            // Each configuration has the table again, with its items. It is listed again while it is drawn.
            items.push_back(*earlier);
            const ScopeExit unlist([&] { items.pop_back(); });
            DrawTableItem(*earlier, position);
        }
    }
    g_itemsTakenByTables.insert(g_itemsTakenByTables.end(), taken.begin(), taken.end());
}

void ForgetItemsTakenByTables() { g_itemsTakenByTables = {}; }

bool RegenerateOleItemImages(HoopsModel& model, const RenderScale& scale)
{
    OleItemContainer* container = ContainerOf(model);
    if (!container || !container->IsActive() || container->GetOleItems().empty() ||
        model.GetModelSegmentKey() == kNoKey)
        return false;

    RenewOlePixelAllowance();
    if (const EScnScene& scene = model.document->Scene(); scene.IsDrawing()) {
        RegenerateSheets(model, scene.GetDrawing(), *container, scale);
    } else {
        const auto every = [](int /*position*/) { return true; };
        RefillItemSegments(model, model.GetModelSegmentKey(), container->GetOleItems(), scale, every, every);
    }
    return true;
}
