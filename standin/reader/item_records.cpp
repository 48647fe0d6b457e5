/*
 * Gives out names held by display records and computes the tube around a pipe spline. For each
 * centreline point computePipeSplineData makes one ring and one colour, and hands the ring's first
 * direction on to the next point through Across.
 */
#include "platform/reader/item_records.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Ring = uoDisplayPipeSpline_c::Ring;

constexpr std::uint32_t kPlainWeldColor = 0x808080;

// A unit vector across the tangent, as near to the one before as can be, so that the tube does not twist.
mgVector_c Across(const mgVector_c& tangent, const mgVector_c& before)
{
    constexpr double kLeastSquaredLength = 0.01;
    const auto project = [&](const mgVector_c& vector) { return vector - tangent * (vector % tangent); };
    for (const mgVector_c& candidate : {before, mgVector_c{1, 0, 0}}) {
        // Rejects a candidate that lies nearly along the tangent, since what is left of it would
        // be too short to give a steady direction. At the first point `before` is zero, so the x
        // axis is tried; a tangent along x falls through to y.
        if (const mgVector_c across = project(candidate); across % across > kLeastSquaredLength)
            return mg_Normalise(across);
    }
    return mg_Normalise(project({0, 1, 0}));
}

Ring RingAround(const mgPoint_c& center, const mgVector_c& first, const mgVector_c& second)
{
    Ring ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Divides by the number of points, so the last one does not repeat the first.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(ring.size());
        ring[i] = center + first * std::cos(angle) + second * std::sin(angle);
    }
    return ring;
}

} // namespace

const CString& uoDisplayGTableItem_c::getTableName() const { return name; }

const CString& uoDisplayPipeSpline_c::getDisplayName() const { return displayName; }

void uoDisplayPipeSpline_c::computePipeSplineData(std::vector<Ring>& rings,
                                                  std::vector<Color>& ringColors) const
{
    rings.resize(centreline.size());
    ringColors.resize(centreline.size());
    mgVector_c across;
    for (std::size_t i = 0; i < centreline.size(); ++i) {
        // The tangent runs between both neighbours; at either end the point itself stands in for
        // the missing one.
        const mgPoint_c& previous = centreline[i == 0 ? 0 : i - 1];
        const mgPoint_c& next = centreline[std::min(i + 1, centreline.size() - 1)];
        const mgVector_c tangent = mg_Normalise(next - previous);
        across = Across(tangent, across);
        rings[i] = RingAround(centreline[i], across * radius, tangent * across * radius);

        // Too few colours are used in turn: with three, the fourth point gets the first again. The
        // lowest byte becomes the first component.
        const std::uint32_t color = colors.empty() ? kPlainWeldColor : colors[i % colors.size()];
        ringColors[i] = {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
                         static_cast<std::uint8_t>(color >> 16), 0};
    }
}
