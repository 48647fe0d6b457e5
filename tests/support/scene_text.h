// A segment tree as text, to tell whether two trees are alike and to show where they are not.
#pragma once

#include "standin/graphics/segment.h"

/// One line for each segment: its path from the top, its options, its attributes and its geometry's points.
std::string SceneText(const standin::Segment& top);
