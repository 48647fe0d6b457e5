// Centre-of-mass markers. Each kind has a glyph and a segment of its own, so that the viewer can show or hide
// it as a whole.
#pragma once

#include "platform/reader/item_records.h"

/// Into a sibling of the open segment. A kind that is not known draws nothing.
void DrawCenterOfMassMarker(const CenterOfMassRecord& marker);
