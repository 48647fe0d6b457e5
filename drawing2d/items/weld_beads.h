// Cosmetic weld beads, drawn as closed tubes. The pieces of one weld share a segment below "welds".
#pragma once

#include "platform/reader/item_records.h"

/// Into the current 2D model. Without one, the weld gets its segment below the open one, but no tube.
void DrawWeldBead(const uoDisplayPipeSpline_c& bead);
