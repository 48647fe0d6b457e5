// Changes a scene as the viewer's markup tools would. Paths and names are relative to the model segment.
#pragma once

#include "host/json.h"
#include "standin/graphics/scene_tree.h"

/// Raises an exception when the path leads to nothing below the model segment.
void RemoveSegment(standin::SceneTree& tree, standin::Segment& model, const std::string& path);

/// The segments have the form in which a scene is printed. One that exists keeps what it has, and gets
/// the rest. Raises an exception for what is not of that form.
void MergeSegments(standin::SceneTree& tree, standin::Segment& model, const Json& segments);
