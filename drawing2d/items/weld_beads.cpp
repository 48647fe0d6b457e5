/*
 * Draws a weld bead as a tube of coloured bands between neighbouring rings, closed by a cap at
 * either end. DrawWeldBead opens the model, "welds" and the weld's own segment in turn, and
 * DrawPipeSpline then has the bead compute its rings and colours. Bands and caps both end up in
 * DrawPiece, which inserts them as a triangle strip or a fan.
 */
#include "drawing2d/items/weld_beads.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/primitives/vectors.h"
#include "platform/foundation/format.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {

using Ring = uoDisplayPipeSpline_c::Ring;
using Color = uoDisplayPipeSpline_c::Color;

constexpr std::string_view kWeldVisibility = "edges=off, faces = on, lights = on";

enum class Topology { Strip, Fan };

// The list is the number of vertices, negative for a fan, and then their indices. A band between
// rings of 3 points has 8 vertices and gives 8, 0, 1, 2, 3, 4, 5, 0, 1; a cap on such a ring gives
// -5, 0, 1, 2, 3, 4. A strip needs at least two points.
std::vector<std::int32_t> BuildTubeStripList(std::size_t pointCount, Topology topology)
{
    const auto count = static_cast<std::int32_t>(pointCount);
    std::vector<std::int32_t> list(1 + pointCount);
    list.front() = topology == Topology::Fan ? -count : count;
    std::iota(list.begin() + 1, list.end(), 0);
    // A band closes on its first two vertices and not on their copies, so that no seam shows.
    if (topology == Topology::Strip)
        std::iota(list.end() - 2, list.end(), 0);
    return list;
}

void DrawPiece(std::span<const mgPoint_c> points, Topology topology, const Color& color)
{
    constexpr float kPerStep = 0.003921569F;
    const auto channel = [&](std::size_t index) {
        return double{static_cast<float>(color[index]) * kPerStep};
    };

    const SegmentScope unnamed("");
    Graphics().SetColor(
        LoadEString("face=(diffuse=r=%f g=%f b=%f)", channel(0), channel(1), channel(2)).GetAsUTF8());
    Graphics().InsertShellByTristrips(ToFloatPoints(points), BuildTubeStripList(points.size(), topology));
}

void DrawBand(const Ring& ring, const Ring& next, const Color& color)
{
    std::vector<mgPoint_c> points;
    // Runs one step past the last point, so that the first pair comes again and closes the band.
    // `next` must have at least as many points as `ring`, which may not be empty.
    for (std::size_t i = 0; i <= ring.size(); ++i)
        points.insert(points.end(), {next[i % ring.size()], ring[i % ring.size()]});
    DrawPiece(points, Topology::Strip, color);
}

void DrawCap(const mgPoint_c& center, const Ring& rim, const Color& color)
{
    std::vector<mgPoint_c> points = {center};
    points.insert(points.end(), rim.begin(), rim.end());
    points.push_back(rim.front());
    DrawPiece(points, Topology::Fan, color);
}

Ring Reversed(Ring ring)
{
    std::ranges::reverse(ring);
    return ring;
}

void DrawTube(std::span<const Ring> rings, std::span<const mgPoint_c> centreline,
              std::span<const Color> colors)
{
    if (rings.size() < 2)
        return;
    // Four rings make three bands, so there must be a colour for each ring but the last. Both caps
    // take the last band's colour.
    const std::size_t bandCount = rings.size() - 1;
    for (std::size_t band = 0; band < bandCount; ++band)
        DrawBand(rings[band], rings[band + 1], colors[band]);

    const Color& capColor = colors[bandCount - 1];
    // Reversed, so that the two caps are wound in opposite directions and both face away from the
    // tube.
    DrawCap(centreline.front(), Reversed(rings.front()), capColor);
    DrawCap(centreline.back(), rings.back(), capColor);
}

void DrawPipeSpline(const uoDisplayPipeSpline_c& bead)
{
    std::vector<Ring> rings;
    std::vector<Color> colors;
    bead.computePipeSplineData(rings, colors);
    DrawTube(rings, bead.centreline, colors);
}

// The segment is named after the id, so that alone finds a weld again. The name of its last piece stands.
SceneKey FindOrCreateWeldSegment(const EString& displayName, const EString& id)
{
    const SegmentScope weld("weld-" + id);
    Graphics().SetUnicodeOptions("displayname=" + displayName);
    Graphics().SetUnicodeOptions("ids=" + id);
    return weld.Key();
}

} // namespace

void DrawWeldBead(const uoDisplayPipeSpline_c& bead)
{
    const bool hasModel = g_current2DModelKey != kNoKey;
    const SegmentScope model = hasModel ? SegmentScope(g_current2DModelKey) : SegmentScope(".");

    const SegmentScope welds("welds");
    Graphics().SetRenderingOptions("attribute lock = (visibility = edges)");
    Graphics().SetRenderingOptions("face displacement = 3");
    Graphics().SetVisibility(kWeldVisibility);

    // FindOrCreateWeldSegment has closed the segment again by the time it returns, so it is
    // reopened here by its key.
    const SegmentScope weld(FindOrCreateWeldSegment(bead.getDisplayName(), LoadEString("%d", bead.weldId)));
    Graphics().SetVisibility(kWeldVisibility);
    if (hasModel)
        DrawPipeSpline(bead);
}
