// Display items as short texts, so that a whole list can be written and compared at a glance.
#pragma once

#include "platform/foundation/estring.h"
#include "tests/support/item_list.h"

/// A text item gives its text, and any other "#" and its type.
inline std::string Labels(const DisplayItemList& items)
{
    std::string labels;
    for (const uoDisplayItem_c& item : items) {
        labels += labels.empty() ? "" : " ";
        labels += item.type == DIT_Text ? EString(item.payloadAs<TextRecord>()->text).GetAsUTF8()
                                        : "#" + std::to_string(item.type);
    }
    return labels;
}

/// The dynamic item with a stored rendering of the one text "stale", and then the text "after".
inline DisplayItemList StoredRun(const uoDisplayItem_c& dynamicItem)
{
    return {dynamicItem, Item(DIT_DynamicRunBegin), TextItem(L"stale"), Item(DIT_RunEnd), TextItem(L"after")};
}

inline uoDisplayItem_c PropertyItem(DisplayItemType type = DIT_CustomProperty, int link = 0)
{
    return Item(type, PropertyRecord{.value1 = link});
}
