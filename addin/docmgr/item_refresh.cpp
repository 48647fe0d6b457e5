#include "addin/docmgr/item_refresh.h"

#include "addin/core/scope_exit.h"
#include "platform/reader/item_records.h"

namespace {

/// A list for the library to fill, which goes back to it afterwards.
class FreshItems {
public:
    explicit FreshItems(const DocMgrExports& exports) : m_exports(exports) {}
    FreshItems(const FreshItems&) = delete;
    FreshItems& operator=(const FreshItems&) = delete;
    ~FreshItems()
    {
        const DocMgrRemoveRequest request = {.items = &m_items};
        if (m_exports.removeItems)
            m_exports.removeItems(&request);
    }

    DisplayItemList* Receive() { return &m_items; }
    void AppendTo(DisplayItemList& output) const
    {
        output.insert(output.end(), m_items.begin(), m_items.end());
    }

private:
    const DocMgrExports& m_exports;
    DisplayItemList m_items;
};

bool IsLeftOut(const uoDisplayGTableItem_c& table)
{
    return !table.visible && (table.kind == TableKind::BillOfMaterials || table.kind == TableKind::Revision);
}

RefreshResult RefreshTable(const uoDisplayItem_c& item, const DocMgrExports& exports,
                           const RefreshContext& context, DisplayItemList& output)
{
    const auto* table = item.payloadAs<uoDisplayGTableItem_c>();
    if (!table || !exports.getTable) {
        output.push_back(item);
        return RefreshResult::Failed;
    }

    FreshItems fresh(exports);
    const DocMgrTableRequest request = {
        .storageContext = context.storageContext,
        .tableName = table->getTableName().c_str(),
        .output = fresh.Receive(),
        .documentPath = context.documentPath,
    };
    const RefreshResult result = exports.getTable(&request);
    if (!IsLeftOut(*table))
        fresh.AppendTo(output);
    return result;
}

/// A library that lacks either of the two basic exports is not asked for any property.
decltype(DocMgrExports::getCustomProperty) PropertyExport(const DocMgrExports& exports, DisplayItemType type)
{
    if (!exports.getCustomProperty || !exports.getSummaryProperty)
        return nullptr;
    if (type == DIT_RevisionProperty)
        return exports.getRevisionProperty;
    return type == DIT_CustomProperty ? exports.getCustomProperty : exports.getSummaryProperty;
}

RefreshResult RefreshProperty(const uoDisplayItem_c& item, const DocMgrExports& exports,
                              const RefreshContext& context, DisplayItemList& output)
{
    const auto* property = item.payloadAs<PropertyRecord>();
    const auto getProperty = PropertyExport(exports, item.type);
    if (!property || !getProperty)
        return RefreshResult::Failed;

    FreshItems fresh(exports);
    const DocMgrItemRequest request = {
        .storageContext = context.storageContext,
        .documentPath = context.documentPath,
        .value1 = property->value1,
        .position = property->position,
        .value2 = property->value2,
        .value3 = property->value3,
        .output = fresh.Receive(),
        .referenceMap = context.referenceMap,
        .dynamicItemData = context.dynamicItemData,
    };
    const RefreshResult result = getProperty(&request);
    fresh.AppendTo(output);
    return result;
}

void ClearCaches(const DocMgrExports& exports, const RefreshContext& context)
{
    if (exports.forgetDrawing)
        exports.forgetDrawing(&context.documentPath);
    if (exports.forgetModels)
        exports.forgetModels();
}

} // namespace

bool IsDynamicItem(const uoDisplayItem_c& item)
{
    return item.type == DIT_Table || item.type == DIT_CustomProperty || item.type == DIT_SummaryProperty ||
           item.type == DIT_RevisionProperty;
}

DisplayItemList RefreshItems(const DisplayItemList& items, const DocMgrExports& exports,
                             const RefreshContext& context)
{
    ClearCaches(exports, context);
    const ScopeExit clearAgain([&] { ClearCaches(exports, context); });

    DisplayItemList output;
    bool refreshed = false;
    bool inStaleRun = false;
    for (const uoDisplayItem_c& item : items) {
        if (IsDynamicItem(item)) {
            const auto refresh = item.type == DIT_Table ? RefreshTable : RefreshProperty;
            refreshed = refresh(item, exports, context, output) == RefreshResult::Refreshed;
        } else if (item.type == DIT_DynamicRunBegin) {
            inStaleRun = inStaleRun || refreshed;
        } else if (item.type == DIT_RunEnd) {
            inStaleRun = false;
        } else if (!inStaleRun) {
            output.push_back(item);
        }
    }
    return output;
}
