// Shows a part: one small segment for each body, which includes the body's shared segment.
#pragma once

#include "platform/reader/model_data.h"
#include "platform/viewer/document.h"

#include <span>

/// Builds below the open segment. An empty list of body ids stands for all bodies.
void BuildPartInstances(EDocument& document, const ModelDisplayData& part, std::span<const int> bodyIds);
