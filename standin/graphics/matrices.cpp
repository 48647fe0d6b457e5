/*
 * Builds, multiplies and inverts 4x4 matrices and applies them to points. A matrix is sixteen
 * floats, row after row, and a point is a row vector on its left, so translation lies in elements
 * 12 to 14. Sums run in double precision and are narrowed to float once at the end, which keeps
 * rounding from piling up within an operation.
 */
#include "standin/graphics/matrices.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

using PreciseMatrix = std::array<double, 16>;

SceneMatrix Narrowed(const PreciseMatrix& precise)
{
    SceneMatrix matrix{};
    std::ranges::transform(precise, matrix.begin(), [](double value) { return static_cast<float>(value); });
    return matrix;
}

} // namespace

SceneMatrix Product(const SceneMatrix& first, const SceneMatrix& second)
{
    PreciseMatrix product{};
    for (std::size_t i = 0; i < product.size(); ++i) {
        // Element 6 is row 1, column 2: elements 4 to 7 of the first times elements 2, 6, 10 and
        // 14 of the second.
        for (std::size_t k = 0; k < 4; ++k)
            product[i] += static_cast<double>(first[i / 4 * 4 + k]) * second[k * 4 + i % 4];
    }
    return Narrowed(product);
}

// Gauss-Jordan elimination on the matrix with the identity beside it.
SceneMatrix Inverse(const SceneMatrix& matrix)
{
    std::array<std::array<double, 8>, 4> rows{};
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        rows[i / 4][i % 4] = matrix[i];
        rows[i / 4][4 + i % 4] = kIdentityMatrix[i];
    }

    for (std::size_t column = 0; column < 4; ++column) {
        const auto magnitude = [column](const auto& row) { return std::abs(row[column]); };
        // The rows above are already finished, so only this one and those below compete. The
        // largest pivot keeps the division from magnifying rounding errors.
        std::swap(rows[column], *std::ranges::max_element(rows.begin() + column, rows.end(), {}, magnitude));
        // A copy, because the loop overwrites this row while later rows still need its old values.
        const std::array<double, 8> pivot = rows[column];
        if (pivot[column] == 0)
            return kIdentityMatrix;
        for (std::size_t row = 0; row < 4; ++row) {
            const double factor = rows[row][column] / pivot[column];
            for (std::size_t k = 0; k < pivot.size(); ++k)
                rows[row][k] = row == column ? pivot[k] / pivot[column] : rows[row][k] - factor * pivot[k];
        }
    }

    PreciseMatrix inverse{};
    for (std::size_t i = 0; i < inverse.size(); ++i)
        inverse[i] = rows[i / 4][4 + i % 4];
    return Narrowed(inverse);
}

HPoint Transformed(HPoint point, const SceneMatrix& matrix)
{
    const auto column = [&](std::size_t i) {
        return point.x * matrix[i] + point.y * matrix[4 + i] + point.z * matrix[8 + i] + matrix[12 + i];
    };
    // A w of zero counts as 1, so that nothing is divided by zero.
    const float w = column(3) == 0 ? 1 : column(3);
    return {column(0) / w, column(1) / w, column(2) / w};
}

SceneMatrix Translation(double x, double y, double z)
{
    return Narrowed({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
}

SceneMatrix Scaling(double x, double y, double z)
{
    return Narrowed({x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
}

SceneMatrix Rotation(double axisX, double axisY, double axisZ, double radians)
{
    const double length = std::hypot(axisX, axisY, axisZ);
    if (length == 0)
        return kIdentityMatrix;
    const double x = axisX / length;
    const double y = axisY / length;
    const double z = axisZ / length;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double t = 1 - c;
    // A quarter turn about z has c = 0, s = 1 and t = 1, which takes the point (1, 0, 0) to (0, 1,
    // 0).
    return Narrowed({t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0, //
                     t * x * y - s * z, t * y * y + c, t * y * z + s * x, 0, //
                     t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0, //
                     0, 0, 0, 1});
}

} // namespace standin
