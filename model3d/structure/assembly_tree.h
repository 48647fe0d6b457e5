// Shows an assembly: nested segments for its components, which include the shared segments of their bodies.
#pragma once

#include "model3d/geometry/processed_items.h"
#include "platform/reader/model_data.h"
#include "platform/viewer/document.h"

#include <span>

/// Builds below the open segment. A drawing view names the components that it hides by their paths.
void BuildAssemblyTree(EDocument& document, const ModelDisplayData& assembly,
                       std::span<const CString> hiddenComponents, ProcessedItems& processedItems);
