// The viewer's single-precision geometry and its colours.
#pragma once

#include "platform/graphics/types.h"

using EGeoPoint = HPoint;

struct EGeoCircle {
    EGeoPoint center;
    EGeoPoint normal;
    float diameter = 0;
};

struct EGeoMatrix {
    /// A turn, in radians, about the axis that runs through the point.
    void SetToOffAxisRotation(float angle, EGeoPoint axis, EGeoPoint point);
    /// Makes the other transform take effect after this one.
    void Append(const EGeoMatrix& other);

    SceneMatrix elements = kIdentityMatrix;
};

class EColor {
public:
    enum class Format { RedInLowByte = 0 };

    EColor() = default;
    EColor(std::uint32_t value, Format format);

    int GetRed() const;
    int GetGreen() const;
    int GetBlue() const;

private:
    std::uint32_t m_value = 0;
};
