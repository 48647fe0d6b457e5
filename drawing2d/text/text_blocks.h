// Draws notes: text of several lines, wrapped and anchored, with the library's symbols in it.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/item_records.h"

/// The block and its hyperlink, which may be null, stay current for the text items that follow.
void DrawTextBlock(TextBlockRecord& block, const HyperlinkRecord* hyperlink);

/// Breaks each line after the last space that fits in the current font. A word is never broken.
void WrapTextBlock(double wrapWidth, double lineHeight, EString& text);
