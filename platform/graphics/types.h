// The values that the graphics kit deals in.
#pragma once

#include <array>
#include <cstdint>

/// Names a segment or a piece of geometry for as long as it exists.
using SceneKey = std::int64_t;
constexpr SceneKey kNoKey = -1;

/// Row-major, with the translation in the fourth row: a point is a row that is multiplied from the left.
using SceneMatrix = std::array<float, 16>;
constexpr SceneMatrix kIdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct HPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};
