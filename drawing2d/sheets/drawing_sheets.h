// Shows a drawing: a segment for each sheet, which holds the sheet's views and its format.
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/model_data.h"
#include "platform/viewer/document.h"

/// Builds below the open segment. The line-style manager may be null.
void BuildDrawingSheets(EDocument& document, ModelDisplayData& drawing, const apLineStyleMgr_c* lineStyleMgr,
                        ProcessedItems& processedItems);
