// Puts what a drawing view shows of a model onto one of the view's layers.
#pragma once

#include "addin/core/segments.h"

#include <optional>

/// Keeps the layer's segment open for as long as it lives. Outside a drawing view it does nothing.
class [[nodiscard]] LayerScope {
public:
    /// The index is one into the view's table of layers.
    explicit LayerScope(int layerIndex);

    /// Empty outside a drawing view, and for a layer whose display the view skips.
    const EString& SegmentName() const { return m_segmentName; }

private:
    EString m_segmentName;
    std::optional<SegmentScope> m_segment;
};
