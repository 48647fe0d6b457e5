// The graphics kit's 4x4 matrix arithmetic.
#pragma once

#include "platform/graphics/types.h"

namespace standin {

/// The first, then the second.
SceneMatrix Product(const SceneMatrix& first, const SceneMatrix& second);
/// The identity for a matrix that has no inverse.
SceneMatrix Inverse(const SceneMatrix& matrix);
HPoint Transformed(HPoint point, const SceneMatrix& matrix);

SceneMatrix Translation(double x, double y, double z);
SceneMatrix Scaling(double x, double y, double z);
SceneMatrix Rotation(double axisX, double axisY, double axisZ, double radians);

} // namespace standin
