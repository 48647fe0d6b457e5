#include "addin/core/transforms.h"

#include "addin/core/graphics.h"

HPoint ToScenePoint(const mgPoint_c& point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

void BBoxToFloats(const mgBBox_c& box, HPoint& low, HPoint& high)
{
    low = ToScenePoint(box.low);
    high = ToScenePoint(box.high);
}

SceneMatrix XformToMatrix(const mgXform_c& transform)
{
    // A scale of 0 was never set. Dividing by it would poison the bounds of the whole scene.
    const double scale = transform.scale != 0 ? transform.scale : 1;

    SceneMatrix matrix{};
    const auto setRow = [&](std::size_t row, const mgVector_c& vector, double divisor) {
        matrix[4 * row] = static_cast<float>(vector.x / divisor);
        matrix[4 * row + 1] = static_cast<float>(vector.y / divisor);
        matrix[4 * row + 2] = static_cast<float>(vector.z / divisor);
    };
    for (std::size_t row = 0; row < 3; ++row)
        setRow(row, transform.rotation.rows[row], 1);
    setRow(3, transform.translation, scale);
    matrix[15] = static_cast<float>(1 / scale);
    return matrix;
}

void SegApplyXform(const mgXform_c& transform) { Graphics().AppendModellingMatrix(XformToMatrix(transform)); }
