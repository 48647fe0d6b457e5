// The box around what a segment shows.
#pragma once

#include "standin/graphics/scene_tree.h"

namespace standin {

struct Bounds {
    HPoint low;
    HPoint high;
};

/// Of the points of all geometry in, below and included by the segment, in its owner's coordinates.
std::optional<Bounds> ComputeBounds(SceneTree& tree, const Segment& segment);

} // namespace standin
