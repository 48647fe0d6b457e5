// Parabolas. The scene has no primitive for them, so they are drawn as polylines.
#pragma once

#include "platform/reader/item_records.h"

/// The curve P(t) = vertex + f t^2 axis + 2 f t side, where f is the focal length.
struct ParabolaFrame {
    mgPoint_c vertex;
    mgVector_c axis;
    mgVector_c side;
    double focalLength = 0;
};

/// The length of the arc from P(-t) to P(t).
double ParabolaArcLength(const ParabolaFrame& frame, double t);

/// With a point for each millimetre of its length, up to 100,000. One that is shorter than that, or has no
/// proper frame, is the straight piece from its start to its end.
void DrawParabola(const ParabolaRecord& parabola);
