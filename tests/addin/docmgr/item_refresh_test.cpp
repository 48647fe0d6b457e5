#include "addin/docmgr/item_refresh.h"

#include "tests/addin/docmgr/item_labels.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// What the library below does, and what was asked of it.
struct {
    RefreshResult result = RefreshResult::Refreshed;
    std::vector<EString> calls;
    DocMgrTableRequest tableRequest;
    DocMgrItemRequest itemRequest;
} g_library;

RefreshResult Answer(const wchar_t* text, DisplayItemList* output)
{
    g_library.calls.push_back(text);
    if (g_library.result == RefreshResult::Refreshed)
        output->push_back(TextItem(text));
    return g_library.result;
}

constexpr DocMgrExports kLibrary = {
    [](const DocMgrTableRequest* request) {
        return Answer(L"table", (g_library.tableRequest = *request).output);
    },
    [](const DocMgrItemRequest* request) {
        return Answer(L"custom", (g_library.itemRequest = *request).output);
    },
    [](const DocMgrItemRequest* request) { return Answer(L"summary", request->output); },
    [](const DocMgrItemRequest* request) { return Answer(L"revision", request->output); },
    [](const DocMgrRemoveRequest* request) {
        g_library.calls.push_back("remove " + Labels(*request->items));
        request->items->clear();
    },
    [](const wchar_t* const* path) { g_library.calls.push_back(EString("forget ") + *path); },
    [] { g_library.calls.push_back("forget models"); },
};

template <class Function>
DocMgrExports Without(Function DocMgrExports::*missing)
{
    DocMgrExports exports = kLibrary;
    exports.*missing = nullptr;
    return exports;
}

class ItemRefreshTest : public testing::Test {
protected:
    ItemRefreshTest() { g_library = {}; }

    std::string Refresh(const DisplayItemList& items, const DocMgrExports& exports = kLibrary)
    {
        return Labels(RefreshItems(items, exports, context));
    }

    int storage = 0;
    ReferenceMap references;
    DynamicItemData links;
    RefreshContext context = {L"plate", &storage, &references, &links};
};

TEST_F(ItemRefreshTest, FreshItemsReplaceTheRunAndAFailureLeavesTheStoredRendering)
{
    const std::pair<uoDisplayItem_c, std::string> kCases[] = {
        {PropertyItem(DIT_CustomProperty), "custom after"},
        {PropertyItem(DIT_SummaryProperty), "summary after"},
        {PropertyItem(DIT_RevisionProperty), "revision after"},
        {TableItem(TableKind::BillOfMaterials), "table after"},
        {TableItem(TableKind::BillOfMaterials, false), "after"},
        {TableItem(TableKind::Revision, false), "after"},
        {TableItem(TableKind::TitleBlock, false), "table after"},
    };
    for (const auto& [item, expected] : kCases) {
        g_library.result = RefreshResult::Refreshed;
        EXPECT_EQ(Refresh(StoredRun(item)), expected);
        g_library.result = static_cast<RefreshResult>(-7);
        EXPECT_EQ(Refresh(StoredRun(item)), "stale after") << expected;
    }
}

TEST_F(ItemRefreshTest, MissingExportOrPayloadKeepsATableItemAndDropsAPropertyItem)
{
    const struct {
        uoDisplayItem_c item;
        DocMgrExports exports;
        std::string expected;
    } kCases[] = {
        {TableItem(), Without(&DocMgrExports::getTable), "#23 stale after"},
        {Item(DIT_Table), kLibrary, "#23 stale after"},
        {Item(DIT_CustomProperty), kLibrary, "stale after"},
        {PropertyItem(DIT_CustomProperty), Without(&DocMgrExports::getSummaryProperty), "stale after"},
        {PropertyItem(DIT_RevisionProperty), Without(&DocMgrExports::getCustomProperty), "stale after"},
        {PropertyItem(DIT_RevisionProperty), Without(&DocMgrExports::getRevisionProperty), "stale after"},
        {PropertyItem(DIT_SummaryProperty), Without(&DocMgrExports::getRevisionProperty), "summary after"},
        {TableItem(), {.getTable = kLibrary.getTable}, "table after"},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(Refresh(StoredRun(test.item), test.exports), test.expected) << "case " << &test - kCases;
}

TEST_F(ItemRefreshTest, EachRunIsDecidedByItsOwnDynamicItem)
{
    DisplayItemList items = {Item(DIT_DynamicRunBegin), TextItem(L"first"), Item(DIT_RunEnd)};
    for (const auto type : {DIT_CustomProperty, DIT_RevisionProperty, DIT_SummaryProperty})
        std::ranges::copy(StoredRun(PropertyItem(type)), std::back_inserter(items));

    EXPECT_EQ(Refresh(items, Without(&DocMgrExports::getRevisionProperty)),
              "first custom after stale after summary after");
}

TEST_F(ItemRefreshTest, ItemsKeepTheirPayloadsWhenTheInputAndTheLibrarysListAreGone)
{
    DisplayItemList items = StoredRun(TableItem());
    const std::weak_ptr<void> stale = items[2].payload;

    items = RefreshItems(items, kLibrary, context);

    EXPECT_EQ(Labels(items), "table after");
    EXPECT_TRUE(stale.expired());
}

TEST_F(ItemRefreshTest, LibraryGetsEachListBackAndIsClearedAroundTheWalk)
{
    Refresh({TableItem(TableKind::Revision, false), PropertyItem()});

    EXPECT_THAT(g_library.calls, ElementsAre("forget plate", "forget models", "table", "remove table",
                                             "custom", "remove custom", "forget plate", "forget models"));
}

TEST_F(ItemRefreshTest, RequestsDescribeTheItemAndItsDrawing)
{
    const DisplayItemList items = {Item(DIT_Table, uoDisplayGTableItem_c{.name = L"Holes"}),
                                   Item(DIT_CustomProperty, PropertyRecord{{1, 2, 3}, 4, 5, 6})};
    Refresh(items);

    using testing::_;
    using testing::FieldsAre;
    using testing::StrEq;
    EXPECT_THAT(g_library.tableRequest, FieldsAre(5, &storage, StrEq(L"Holes"), _, nullptr, StrEq(L"plate")));
    EXPECT_THAT(g_library.itemRequest, FieldsAre(6, &storage, StrEq(L"plate"), 4, FieldsAre(1, 2, 3), 5, 6, _,
                                                 &references, &links, nullptr));
}

} // namespace
