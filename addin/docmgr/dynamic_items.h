// Brings the tables and property texts of a drawing up to date, after it was read and before it is drawn.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/document.h"

/// Does nothing to a part or an assembly. The document's own reference map stays as it is.
void PostLoadDocMgr(CDispListsDoc& document);

/// True when the list has dynamic items and there is no library to refresh them with.
bool UpdateDynamicItems(const EString& documentPath, DisplayItemList& items, const ReferenceMap* referenceMap,
                        const DynamicItemData* dynamicItemData);
