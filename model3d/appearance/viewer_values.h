// The reader's points and colours in the form that the viewer's records take.
#pragma once

#include "platform/foundation/geometry.h"

inline EGeoPoint ToViewerPoint(const std::array<float, 3>& point) { return {point[0], point[1], point[2]}; }

/// The colour is 0x00BBGGRR.
inline EColor ToViewerColor(std::uint32_t color) { return {color, EColor::Format::RedInLowByte}; }
