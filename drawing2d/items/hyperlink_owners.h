// A hyperlink is an item of its own, which follows the text that it belongs to.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/item_records.h"

#include <unordered_map>

/// From the payload of a text or symbol item to its hyperlink.
using HyperlinkOwners = std::unordered_map<const void*, const HyperlinkRecord*>;

/// Of several hyperlinks after one text, the last one counts.
HyperlinkOwners CollectHyperlinkOwners(const DisplayItemList& items);
