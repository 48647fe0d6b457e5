// The views that a document has saved: named views, 3D named views and annotation views.
//
// Counts are as the document states them, whatever the arrays hold.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/reader/geometry.h"

#include <optional>

struct SectionPlaneRecord {
    mgPoint_c point;
    mgVector_c normal;
    int direction = 0;
    int regions = 0;
    bool cap = false;
    std::uint32_t capColor = 0;
};

/// Which kinds of items are on show.
using ShowBits = std::vector<std::int32_t>;

struct ViewRecord {
    mgXform_c viewXform;
    mgXform_c pzXform; ///< The pan and the zoom.
    CString pzOptions; ///< A user-option text.
    int sectionCount = 0;
    std::vector<SectionPlaneRecord> sections;

    // Named and 3D named views.
    CString name;
    std::optional<ShowBits> showBits;

    // Named views. A selective section cuts only the listed components, or all but those.
    bool selective = false;
    int selectiveExclude = 0;
    int selectivePart = 0;
    int selectiveCount = 0;
    std::vector<CString> selectiveNames;

    // 3D named views.
    CString extraOptions; ///< A user-option text.
    int displayMode = 0;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int thumbRowBytes = 0;
    std::uint16_t thumbPlanes = 0;
    std::uint16_t thumbBitsPerPixel = 0;
    CByteArray thumbPixels;

    // Annotation views.
    CString nameText; ///< "name=" and the name.
    int annotId = 0;
    int visible = 0;
    int current = 0;
    int notesArea = 0;
};
