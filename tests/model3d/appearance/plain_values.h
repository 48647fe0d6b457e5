// The viewer's colours and points as plain values, which a test can compare and print.
#pragma once

#include "platform/foundation/geometry.h"

#include <vector>

/// 0x00BBGGRR
inline int Packed(EColor color) { return color.GetRed() | color.GetGreen() << 8 | color.GetBlue() << 16; }
inline std::vector<float> Xyz(EGeoPoint point) { return {point.x, point.y, point.z}; }
