/*
 * Assigns each hyperlink to the nearest text or symbol item before it, in a single pass.
 */
#include "drawing2d/items/hyperlink_owners.h"

namespace {

bool CanOwnHyperlink(DisplayItemType type)
{
    return type == DIT_TextBlock || type == DIT_TextBlockAlt || type == DIT_Text || type == DIT_SymbolItem;
}

} // namespace

HyperlinkOwners CollectHyperlinkOwners(const DisplayItemList& items)
{
    HyperlinkOwners owners;
    const void* owner = nullptr;
    for (const uoDisplayItem_c& item : items) {
        // An owner without a payload clears the previous one, so a link after it is not given to
        // an earlier text.
        if (CanOwnHyperlink(item.type))
            owner = item.payload.get();
        else if (item.type == DIT_Hyperlink && owner)
            owners[owner] = item.payloadAs<HyperlinkRecord>();
    }
    return owners;
}
