// Short ways to write display items: `{PenItem(3), LineItem({0, 0, 0}, {1, 0, 0}), Item(DIT_FillEnd)}` is a
// DisplayItemList.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/item_records.h"

/// An item without a payload.
inline uoDisplayItem_c Item(DisplayItemType type) { return {type, nullptr}; }

/// The record must be of the class that the type names.
template <class Record>
uoDisplayItem_c Item(DisplayItemType type, Record record)
{
    return {type, std::make_shared<Record>(std::move(record))};
}

inline uoDisplayItem_c LineItem(mgPoint_c start = {0, 0, 0}, mgPoint_c end = {1, 0, 0})
{
    return Item(DIT_Line, LineRecord{start, end});
}

inline uoDisplayItem_c PenItem(int colorIndex, int standardWidth = 0)
{
    return Item(DIT_Pen, PenRecord{.colorIndex = colorIndex, .width = {standardWidth}});
}

inline uoDisplayItem_c FontItem(double height = 0.005, CString faceName = L"Arial")
{
    return Item(DIT_Font, FontRecord{.height = height, .faceName = std::move(faceName)});
}

inline uoDisplayItem_c TextBlockItem(CString text, mgPoint_c anchor = {})
{
    return Item(DIT_TextBlock, TextBlockRecord{.anchor = anchor, .text = std::move(text)});
}

inline uoDisplayItem_c TextItem(CString text, mgPoint_c position = {})
{
    return Item(DIT_Text, TextRecord{.position = position, .text = std::move(text)});
}

inline uoDisplayItem_c HyperlinkItem(CString url)
{
    return Item(DIT_Hyperlink, HyperlinkRecord{std::move(url)});
}

/// Begins a table, which runs up to the next DIT_RunEnd.
inline uoDisplayItem_c TableItem(TableKind kind = TableKind::BillOfMaterials, bool visible = true)
{
    return Item(DIT_Table, uoDisplayGTableItem_c{.visible = visible, .kind = kind});
}

inline uoDisplayItem_c AnnotationBeginItem(AnnotationKind kind = AnnotationKind::Dimension, int viewId = 0)
{
    return Item(DIT_AnnotationBegin, AnnotationBeginRecord{viewId, kind});
}

inline uoDisplayItem_c AnnotationEndItem(mgVector_c normal = {0, 0, 1})
{
    return Item(DIT_AnnotationEnd, AnnotationEndRecord{normal});
}
