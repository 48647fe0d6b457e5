// The unit of the reader's 2D display lists: a type code with a record.
#pragma once

#include "platform/classlib/collections.h"

#include <memory>

/// Each code with the class of its payload. A document may hold codes that are not listed.
enum DisplayItemType : std::int32_t {
    DIT_Marker = 1,        ///< MarkerRecord
    DIT_CircleArc = 2,     ///< CircleRecord
    DIT_Ellipse = 3,       ///< EllipseRecord
    DIT_Line = 4,          ///< LineRecord
    DIT_Polyline = 5,      ///< PolylineRecord
    DIT_Polygon = 6,       ///< PolygonRecord
    DIT_TextBlock = 7,     ///< TextBlockRecord
    DIT_SketchText = 8,    ///< SketchTextRecord
    DIT_Pen = 9,           ///< PenRecord
    DIT_Font = 10,         ///< FontRecord
    DIT_Hyperlink = 11,    ///< HyperlinkRecord
    DIT_LineStyle = 12,    ///< uoDisplayUserPen_c
    DIT_Parabola = 13,     ///< ParabolaRecord
    DIT_FontAlt = 14,      ///< FontRecord
    DIT_TextBlockAlt = 15, ///< TextBlockRecord
    DIT_FillBegin = 16,
    DIT_FillEnd = 17,
    DIT_Text = 18,       ///< TextRecord
    DIT_SymbolItem = 19, ///< SymbolItemRecord
    DIT_IgnorePrintOn = 21,
    DIT_IgnorePrintOff = 22,
    DIT_Table = 23,          ///< uoDisplayGTableItem_c
    DIT_CustomProperty = 24, ///< PropertyRecord
    DIT_DynamicRunBegin = 25,
    DIT_RunEnd = 26,
    DIT_Flip = 27,
    DIT_ViewNormal = 28,      ///< ViewNormalRecord
    DIT_AnnotationBegin = 29, ///< AnnotationBeginRecord
    DIT_AnnotationEnd = 30,   ///< AnnotationEndRecord
    DIT_WeldBead = 31,        ///< uoDisplayPipeSpline_c
    DIT_SummaryProperty = 32, ///< PropertyRecord
    DIT_CenterOfMass = 33,    ///< CenterOfMassRecord
    DIT_NotesOn = 106,
    DIT_NotesOff = 107,
    DIT_TextDepth = 108,
    DIT_RevisionProperty = 116, ///< PropertyRecord
};

struct uoDisplayItem_c {
    /// The payload as the class that the type names; null when the item has none.
    template <class Record>
    Record* payloadAs() const
    {
        return static_cast<Record*>(payload.get());
    }

    DisplayItemType type{};
    std::shared_ptr<void> payload; ///< Shared by every copy of the item.
};

using DisplayItemList = CList<uoDisplayItem_c>;
