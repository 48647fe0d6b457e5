#include "platform/foundation/geometry.h"

#include "standin/graphics/matrices.h"

void EGeoMatrix::SetToOffAxisRotation(float angle, EGeoPoint axis, EGeoPoint point)
{
    elements = standin::Translation(-point.x, -point.y, -point.z);
    Append({standin::Rotation(axis.x, axis.y, axis.z, angle)});
    Append({standin::Translation(point.x, point.y, point.z)});
}

void EGeoMatrix::Append(const EGeoMatrix& other) { elements = standin::Product(elements, other.elements); }

EColor::EColor(std::uint32_t value, Format /*format*/) : m_value(value) {}

int EColor::GetRed() const { return static_cast<std::uint8_t>(m_value); }
int EColor::GetGreen() const { return static_cast<std::uint8_t>(m_value >> 8); }
int EColor::GetBlue() const { return static_cast<std::uint8_t>(m_value >> 16); }
