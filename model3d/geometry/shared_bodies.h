// Where a body's geometry is kept. It is built once for each display state, below the model segment, and
// included wherever the body is shown.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/tessellation.h"

/// Relative to the model segment.
EString SharedBodyPath(const uoTempBodyTessData_c& body, int displayState);

/// Into the open segment. The model's path is absolute.
void IncludeSharedBody(const EString& modelPath, const uoTempBodyTessData_c& body, int displayState);
