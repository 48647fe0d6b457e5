#include "addin/docmgr/dynamic_items.h"

#include "addin/docmgr/item_refresh.h"
#include "addin/docmgr/library_search.h"
#include "addin/docmgr/reference_map.h"
#include "platform/reader/storage.h"

#include <algorithm>

namespace {

void UpdateBucket(uiViewBucket_c* bucket, const CDispListsDoc& document, const ReferenceMap& references)
{
    if (!bucket)
        return;
    if (bucket->data) {
        for (DisplayItemList* items : {&bucket->data->firstItems, &bucket->data->secondItems})
            UpdateDynamicItems(document.path, *items, &references, &document.dynamicItemData);
    }
    for (const auto& sublist : bucket->sublists)
        UpdateBucket(sublist.get(), document, references);
}

} // namespace

void PostLoadDocMgr(CDispListsDoc& document)
{
    if (!document.drawingData)
        return;

    ReferenceMap references = document.referenceMap;
    const auto drawing = DocMgrDocument::Open(document.path);
    if (drawing)
        UpdateReferenceMap(*drawing, references);

    for (const auto& sheet : document.drawingData->sheets) {
        if (sheet)
            UpdateBucket(sheet->bucket.get(), document, references);
    }
    for (const auto& view : document.drawingData->views)
        UpdateBucket(view.bucket.get(), document, references);
}

bool UpdateDynamicItems(const EString& documentPath, DisplayItemList& items, const ReferenceMap* referenceMap,
                        const DynamicItemData* dynamicItemData)
{
    const EString library = FindDocMgrLibrary();
    const bool hasDynamicItems = std::ranges::any_of(items, IsDynamicItem);

    // Most lists have nothing to ask, and the file is not opened again for each of them.
    if (library.IsEmpty() || !hasDynamicItems) {
        items = RefreshItems(items, DocMgrExports(), RefreshContext());
        return hasDynamicItems;
    }

    const DocMgrExports exports = LoadDocMgrExports(library);
    const suStorageCleaner storage = suFileStorage::createStorage(documentPath.GetAsWide());
    storage->prepareContext();
    items = RefreshItems(
        items, exports,
        {documentPath.GetAsWide().c_str(), storage->getContext(), referenceMap, dynamicItemData});
    return false;
}
