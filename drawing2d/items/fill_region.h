// Solid fills. They arrive as line segments that form closed loops: an outline and its holes, in any order.
#pragma once

#include "platform/reader/geometry.h"

#include <cstdint>
#include <vector>

struct FillLoop {
    std::vector<mgPoint_c> points;
    mgBBox_c box;
};

class FillRegion {
public:
    /// A segment that ends at the first point of its loop closes it, and the next one begins another.
    void AddSegment(const mgPoint_c& start, const mgPoint_c& end);

    /// Appends one face with its holes, as a shell takes them. False when no loop has closed.
    bool BuildFaceList(std::vector<float>& points, std::vector<std::int32_t>& faces) const;

private:
    FillLoop m_openLoop;
    std::vector<FillLoop> m_loops;
    mgBBox_c m_box;
    std::size_t m_outerLoop = 0;
};

/// Into "filled" below the open segment. A region without a closed loop makes no segment.
void DrawFillRegion(const FillRegion& region);
