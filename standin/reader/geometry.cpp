/*
 * Does the arithmetic of vectors, points, transforms and bounding boxes. Vectors are rows that
 * stand to the left of a matrix, whose rows are therefore the images of the axes. A transform
 * rotates, scales and then translates, and in a product the left one acts first. Between two
 * vectors * is the cross product and % the dot product. Points go through the vector operators and
 * add the translation, which plain vectors never get.
 */
#include "platform/reader/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// An absolute limit, applied to each component by itself, whatever the size of the coordinates.
constexpr double kResolution = 1e-8;

mgVector_c Normalised(const mgVector_c& vector)
{
    const double length = std::sqrt(vector % vector);
    // A vector of length zero gives the zero vector instead of a division by zero, so an
    // mgUnitVector_c can also have length zero.
    return length > 0 ? mgVector_c{vector.x / length, vector.y / length, vector.z / length} : mgVector_c{};
}

bool IsNearZero(const mgVector_c& vector)
{
    return std::abs(vector.x) <= kResolution && std::abs(vector.y) <= kResolution &&
           std::abs(vector.z) <= kResolution;
}

mgPoint_c Lower(const mgPoint_c& a, const mgPoint_c& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

mgPoint_c Higher(const mgPoint_c& a, const mgPoint_c& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

void mgVector_c::set_z(double value) { z = value; }

mgUnitVector_c::mgUnitVector_c(const mgVector_c& direction) : mgVector_c(Normalised(direction)) {}
mgUnitVector_c mgUnitVector_c::xAxis() { return mg_Normalise({1, 0, 0}); }
mgUnitVector_c mgUnitVector_c::yAxis() { return mg_Normalise({0, 1, 0}); }
mgUnitVector_c mgUnitVector_c::zAxis() { return mg_Normalise({0, 0, 1}); }

mgMatrix_c::mgMatrix_c(const mgVector_c& first, const mgVector_c& second, const mgVector_c& third)
    : rows{first, second, third}
{}

bool mgXform_c::isIdentity() const
{
    const auto same = [](const mgVector_c& a, const mgVector_c& b) { return IsNearZero(a - b); };
    return std::ranges::equal(rotation.rows, mgMatrix_c().rows, same) && IsNearZero(translation) &&
           std::abs(scale - 1) <= kResolution;
}

mgXform_c mgXform_c::inverse() const
{
    const auto& [a, b, c] = rotation.rows;
    // The triple product of the rows. It is zero when they lie in one plane, and then, as with a
    // scale of 0, there is no inverse and a default transform is returned. A caller that must tell
    // this apart has to check beforehand.
    const double determinant = a % (b * c);
    if (determinant == 0 || scale == 0)
        return {};

    // Cross products of the rows over the determinant are the columns of the inverse. This also
    // holds for rows that are not perpendicular or of length 1, where a transpose would not do.
    const mgVector_c u = (b * c) * (1 / determinant);
    const mgVector_c v = (c * a) * (1 / determinant);
    const mgVector_c w = (a * b) * (1 / determinant);
    mgXform_c result{{{u.x, v.x, w.x}, {u.y, v.y, w.y}, {u.z, v.z, w.z}}, {}, 1 / scale};
    // Needs the inverse rotation and scale already in the result. For scale 2 and translation {4,
    // 0, 0} without rotation, the result has scale 0.5 and translation {-2, 0, 0}: x = 1 goes to
    // 6, and 6 * 0.5 - 2 is 1 again.
    result.translation = -(translation * result);
    return result;
}

std::array<float, 16> mgXform_c::getGLData() const
{
    std::array<float, 16> data{};
    for (std::size_t row = 0; row < 4; ++row) {
        // The scale is multiplied into the three rotation rows, and the translation fills elements
        // 12 to 14, where OpenGL expects it. The fourth of each group stays 0 except the last,
        // which is set to 1.
        const mgVector_c values = row < 3 ? rotation.rows[row] * scale : translation;
        data[row * 4] = static_cast<float>(values.x);
        data[row * 4 + 1] = static_cast<float>(values.y);
        data[row * 4 + 2] = static_cast<float>(values.z);
    }
    data.back() = 1;
    return data;
}

bool mgBBox_c::isSet() const { return m_isSet; }
bool mgBBox_c::isValid() const { return m_isSet && low.x <= high.x && low.y <= high.y && low.z <= high.z; }

void mgBBox_c::extend(const mgPoint_c& point)
{
    // The first point becomes both corners, so whatever the corners held before the box was set
    // does not count.
    set2Points(m_isSet ? Lower(low, point) : point, m_isSet ? Higher(high, point) : point);
}

void mgBBox_c::set2Points(const mgPoint_c& first, const mgPoint_c& second)
{
    // Kept aside until high is worked out, so that the arguments may be references to the box's
    // own corners.
    const mgPoint_c lowest = Lower(first, second);
    high = Higher(first, second);
    low = lowest;
    m_isSet = true;
}

// Boxes that do not meet give one that is set but not valid: x from 0 to 1 and from 2 to 3 gives
// low 2 and high 1. Callers have to ask isValid, not isSet.
mgBBox_c mgBBox_c::intersection(const mgBBox_c& other) const
{
    mgBBox_c common;
    common.low = Higher(low, other.low);
    common.high = Lower(high, other.high);
    common.m_isSet = m_isSet && other.m_isSet;
    return common;
}

double mgBBox_c::width() const { return high.x - low.x; }
double mgBBox_c::depth() const { return high.y - low.y; }
mgPoint_c mgBBox_c::center() const { return low + (high - low) * 0.5; }

mgVector_c operator+(const mgVector_c& a, const mgVector_c& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
mgVector_c operator-(const mgVector_c& a, const mgVector_c& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
mgVector_c operator-(const mgVector_c& vector) { return mgVector_c{} - vector; }
double operator%(const mgVector_c& a, const mgVector_c& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

mgVector_c operator*(const mgVector_c& vector, double factor)
{
    return {vector.x * factor, vector.y * factor, vector.z * factor};
}

mgVector_c operator*(const mgVector_c& a, const mgVector_c& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

mgVector_c operator*(const mgVector_c& vector, const mgMatrix_c& matrix)
{
    return matrix.rows[0] * vector.x + matrix.rows[1] * vector.y + matrix.rows[2] * vector.z;
}

mgVector_c operator*(const mgVector_c& vector, const mgXform_c& transform)
{
    return vector * transform.rotation * transform.scale;
}

// Leaves the scale out altogether, so a negative one does not reverse the direction as it does for
// a plain mgVector_c. The static type of the operand decides which of the two runs.
mgUnitVector_c operator*(const mgUnitVector_c& direction, const mgXform_c& transform)
{
    return mgUnitVector_c(direction * transform.rotation);
}

mgPoint_c operator+(const mgPoint_c& point, const mgVector_c& offset)
{
    return {point.x + offset.x, point.y + offset.y, point.z + offset.z};
}

mgPoint_c operator-(const mgPoint_c& point, const mgVector_c& offset) { return point + -offset; }

mgVector_c operator-(const mgPoint_c& to, const mgPoint_c& from)
{
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

// Equality within the tolerance is not transitive, so it does not suit sorting or hashing.
bool operator==(const mgPoint_c& a, const mgPoint_c& b) { return IsNearZero(a - b); }

mgPoint_c operator*(const mgPoint_c& point, const mgXform_c& transform)
{
    return mgPoint_c{} + ((point - mgPoint_c{}) * transform + transform.translation);
}

mgPoint_c& operator*=(mgPoint_c& point, const mgXform_c& transform) { return point = point * transform; }

// The first translation passes through the second transform. Moving by {1, 0, 0} and then scaling
// by 2 gives translation {2, 0, 0}; the other order gives {1, 0, 0}.
mgXform_c operator*(const mgXform_c& first, const mgXform_c& second)
{
    const auto& [a, b, c] = first.rotation.rows;
    return {{a * second.rotation, b * second.rotation, c * second.rotation},
            first.translation * second + second.translation,
            first.scale * second.scale};
}

mgXform_c& operator*=(mgXform_c& first, const mgXform_c& second) { return first = first * second; }

mgUnitVector_c mg_Normalise(const mgVector_c& vector) { return mgUnitVector_c(vector); }

// Gives 0 to pi for vectors of any length, and stays accurate near both ends, where an arc cosine
// loses digits.
double mg_AngleBetween(const mgVector_c& a, const mgVector_c& b)
{
    const mgVector_c normal = a * b;
    return std::atan2(std::sqrt(normal % normal), a % b);
}

mgMatrix_c mg_RotationMatrix(double angle, const mgVector_c& axis)
{
    const mgVector_c unit = Normalised(axis);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    mgMatrix_c matrix;
    // Rodrigues' formula turns each axis in its row. A quarter turn about z takes x to y. The axis
    // may have any length but zero, as its direction carries two of the three terms.
    for (mgVector_c& row : matrix.rows)
        row = row * cosine + (unit * row) * sine + unit * ((unit % row) * (1 - cosine));
    return matrix;
}

mgXform_c mg_RotateXform(double angle, const mgVector_c& axis) { return {mg_RotationMatrix(angle, axis)}; }
mgXform_c mg_TranslateXform(const mgVector_c& offset) { return {{}, offset}; }

mgXform_c mg_RestoreXform(const mgMatrix_c& axes, const mgPoint_c& origin, double scale)
{
    return {axes, origin - mgPoint_c{}, scale};
}
