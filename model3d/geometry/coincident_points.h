// Finds the vertices of a shell that lie at one place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

using Position = std::array<float, 3>;

inline Position PositionOf(std::span<const float> points, std::size_t vertex)
{
    return {points[vertex * 3], points[vertex * 3 + 1], points[vertex * 3 + 2]};
}

/// Within 1e-8 on each axis.
bool Coincide(const Position& a, const Position& b);

/// Each of the vertices in turn, unless it has joined a group, gathers the later ones that coincide with it.
/// Gives the first of the largest groups, or nothing when no two coincide. Both lists are ascending.
std::vector<std::int32_t> LargestCoincidentGroup(std::span<const float> points,
                                                 std::span<const std::int32_t> vertices);
