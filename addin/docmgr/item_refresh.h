// Rewrites one list of display items with what the document manager makes of its tables and property texts.
//
// Each of those is stored as a run: the dynamic item, a begin marker, the rendering as it was when the
// drawing was saved, and an end marker. Fresh items take the place of the whole run. Where there are none,
// the stored rendering stays. The markers go either way.
#pragma once

#include "addin/docmgr/exports.h"

/// What the library is told of the drawing that a list belongs to.
struct RefreshContext {
    const wchar_t* documentPath = nullptr;
    void* storageContext = nullptr;
    const ReferenceMap* referenceMap = nullptr;
    const DynamicItemData* dynamicItemData = nullptr;
};

/// A table or a property text.
bool IsDynamicItem(const uoDisplayItem_c& item);

/// The items of the result share their payloads with those they were copied from, and outlive them.
DisplayItemList RefreshItems(const DisplayItemList& items, const DocMgrExports& exports,
                             const RefreshContext& context);
