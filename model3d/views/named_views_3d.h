// The saved views that also have a thumbnail, a display mode and a configuration.
#pragma once

#include "platform/reader/document.h"

/// Builds "3dnamedviews" in the open model segment, and releases the views' show bits.
/// Raises CInvalidArgException for a view that counts more than it holds.
void Build3DNamedViews(CDispListsDoc& doc);
