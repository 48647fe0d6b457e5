/*
 * Gathers line segments into closed loops and turns them into one shell face with holes.
 * AddSegment relies on the segments coming in order around each loop. BuildFaceList then writes
 * the outer loop first and the others after it as holes.
 */
#include "drawing2d/items/fill_region.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"

#include <utility>

namespace {

enum class Contour { Outline, Hole };

void AppendContour(const FillLoop& loop, Contour contour, std::vector<float>& points,
                   std::vector<std::int32_t>& faces)
{
    const auto count = static_cast<std::int32_t>(loop.points.size());
    // A negative count marks a hole. A square with a triangular hole gives 4 0 1 2 3 -3 4 5 6.
    faces.push_back(contour == Contour::Hole ? -count : count);
    for (const mgPoint_c& point : loop.points) {
        faces.push_back(static_cast<std::int32_t>(points.size() / 3));
        const auto [x, y, z] = ToScenePoint(point);
        points.insert(points.end(), {x, y, z});
    }
}

} // namespace

void FillRegion::AddSegment(const mgPoint_c& start, const mgPoint_c& end)
{
    // Only the start is kept, since the end returns as the start of the next segment. The closing
    // point is therefore not stored twice.
    m_openLoop.points.push_back(start);
    m_openLoop.box.extend(start);
    m_box.extend(start);
    if (end != m_openLoop.points.front())
        return;

    // The outline is the last loop that spans everything seen so far.
    if (m_openLoop.box.low == m_box.low && m_openLoop.box.high == m_box.high)
        m_outerLoop = m_loops.size();
    // Leaves an empty loop with a fresh box for the next segment. A loop that never closes does
    // not get into this list.
    m_loops.push_back(std::exchange(m_openLoop, {}));
}

bool FillRegion::BuildFaceList(std::vector<float>& points, std::vector<std::int32_t>& faces) const
{
    if (m_loops.empty())
        return false;
    AppendContour(m_loops[m_outerLoop], Contour::Outline, points, faces);
    for (std::size_t i = 0; i < m_loops.size(); ++i) {
        if (i != m_outerLoop)
            AppendContour(m_loops[i], Contour::Hole, points, faces);
    }
    return true;
}

void DrawFillRegion(const FillRegion& region)
{
    std::vector<float> points;
    std::vector<std::int32_t> faces;
    if (!region.BuildFaceList(points, faces))
        return;
    const SegmentScope segment("filled");
    Graphics().InsertShell(points, faces);
    Graphics().SetVisibility("faces=on");
}
