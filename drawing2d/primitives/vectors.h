// The geometry behind the 2D primitives, apart from the scene.
#pragma once

#include "platform/reader/geometry.h"

#include <span>
#include <vector>

double VectorLength(const mgVector_c& vector);
/// The zero vector for one that has no direction.
mgVector_c NormalizeVector(const mgVector_c& vector);
bool PointsEqual(const mgPoint_c& a, const mgPoint_c& b, double tolerance);

/// Three floats for each point, as the graphics kit takes them.
std::vector<float> ToFloatPoints(std::span<const mgPoint_c> points);

/// The last point may repeat the first.
bool IsConcavePolygon(std::span<const mgPoint_c> points);

struct EllipseFrame {
    mgPoint_c center;
    mgVector_c normal; ///< Of length 1.
    mgVector_c major;  ///< From the centre to the end of the major axis.
    double ratio = 1;  ///< Of the minor axis to the major one.
};

/// The t, from -pi to pi, at which centre + major cos t + minor sin t reaches the point.
double EllipseParameterAngle(const EllipseFrame& frame, const mgPoint_c& point);
