// Draws the single texts and symbols that dimensions and annotations are made of.
#pragma once

#include "platform/graphics/types.h"
#include "platform/reader/item_records.h"

/// The text goes into the segment of the key, or with kNoKey into that of its style.
void DrawTextEntity(TextRecord& record, bool fromViewBucket, bool notesOn, SceneKey segment);

/// False when the library has no such symbol.
bool DrawSymbolItem(SymbolItemRecord& record);
