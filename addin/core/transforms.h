// From the reader's doubles to the floats that the graphics kit takes.
#pragma once

#include "platform/graphics/types.h"
#include "platform/reader/geometry.h"

HPoint ToScenePoint(const mgPoint_c& point);
void BBoxToFloats(const mgBBox_c& box, HPoint& low, HPoint& high);

/// The scale goes into the homogeneous corner, as its reciprocal.
SceneMatrix XformToMatrix(const mgXform_c& transform);
/// Appends the transform to the open segment's modelling matrix.
void SegApplyXform(const mgXform_c& transform);
