// The views that a model's annotations are grouped by.
#pragma once

#include "platform/reader/document.h"

/// Builds "annotviews" in the open model segment, and notes in the document which of the views the active
/// configuration shows. Raises CInvalidArgException for a view that counts more than it holds.
void BuildAnnotationViews(CDispListsDoc& doc);
