// The text of a sketch, which comes with a placement and a scale of its own.
#pragma once

#include "platform/reader/item_records.h"

/// Into a new child of the open segment: "sketchtext", followed by a number when that name is taken.
void DrawSketchText(const SketchTextRecord& text);
