// The views of a drawing. Each has its model in "3dmodel", behind its edges and annotations in "2dmodel".
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/model_data.h"
#include "platform/viewer/document.h"

EString SheetSegmentName(int sheet);

/// Builds each view below its sheet's segment, and leaves the last one as the drawing style's current view.
void BuildDrawingViews(EDocument& document, ModelDisplayData& drawing, const apLineStyleMgr_c* lineStyleMgr,
                       ProcessedItems& processedItems);
