// The tables of a 2D model. Each is a run of items from a table item to an end item, and gets a segment of
// its own below "2DModel/Table-BOM-Root".
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/ole_item.h"

#include <optional>

class HoopsView;
struct moVersionHistory_c;

/// Draws the visible tables below the open segment, and gives the items that belong to no table; nothing when
/// that is all of them. A table without its end item runs up to the next one. Changes TextState::is3DText.
/// Either pointer may be null.
std::optional<DisplayItemList> DrawTables(const DisplayItemList& items,
                                          const moVersionHistory_c* versionHistory, OleItemList* oleItems,
                                          HoopsView& view);
