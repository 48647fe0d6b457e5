// One 2D model of a part or an assembly: a list of annotations, tables, weld beads and markers.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/geometry.h"
#include "platform/reader/ole_item.h"
#include "platform/reader/styles.h"

class HoopsView;
struct moVersionHistory_c;

/// What the 2D models of a document are drawn with. Any pointer may be null.
struct Model2DSetting {
    HoopsView& view;
    const uiLineFontMgr_c* lineFontMgr = nullptr;
    const apLineStyleMgr_c* lineStyleMgr = nullptr;
    const moVersionHistory_c* versionHistory = nullptr;
    mgXform_c transform;
    OleItemList* oleItems = nullptr; ///< The document's own list, out of which the tables take their items.
};

/// Draws the tables and then all other items into "2dmodel" below the open segment, and makes that the
/// current 2D model. An empty list changes nothing.
void Draw2DModel(const DisplayItemList& items, const Model2DSetting& setting);
