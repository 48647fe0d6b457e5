// The saved camera orientations that the viewer offers by name.
#pragma once

#include "platform/reader/document.h"

/// Builds "namedviews" in the open model segment, and releases the views' show bits.
/// Raises CInvalidArgException for a view that counts more than it holds.
void BuildNamedViews(CDispListsDoc& doc);
