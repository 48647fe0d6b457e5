// Draws notes: text of several lines, wrapped and anchored, with the library's symbols in it.
#pragma once

#include "platform/reader/item_records.h"

/// The block and its hyperlink, which may be null, stay current for the text items that follow.
void DrawTextBlock(TextBlockRecord& block, const HyperlinkRecord* hyperlink);
