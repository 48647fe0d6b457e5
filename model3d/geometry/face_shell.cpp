/*
 * Reads a face's strips out of the mesh's arrays with range checks and inserts them as shells.
 * BuildFaceShell either makes a shell for each strip group, or has the kit merge the strips and
 * then tests whether the texture pairs survive that. If they do, the merged shell goes in; if not,
 * the unmerged strips do, with an outline taken from the merged faces. The vertex map handed back
 * lets later values follow the strips' vertices to the shell's.
 */
#include "model3d/geometry/face_shell.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "model3d/geometry/corner_stitching.h"
#include "model3d/geometry/perimeter_edges.h"
#include "model3d/geometry/vertex_values.h"
#include "platform/classlib/exceptions.h"
#include "platform/viewer/options.h"

#include <numeric>
#include <utility>

namespace {

/// A mesh with fewer pairs than this has no texture coordinates.
constexpr std::size_t kFewestUvs = 3;

/// The values of a run of vertices. The parameters are empty where the vertices have none.
struct Vertices {
    std::size_t Count() const { return points.size() / kPointWidth; }

    std::span<const float> points;
    std::span<const float> normals;
    std::span<const float> uvs;
    std::span<const float> extras;
};

/// All that is read from a mesh passes through here. A negative count arrives as a huge one.
template <class Value>
std::span<const Value> CheckedRun(const std::vector<Value>& values, std::size_t first, std::size_t count,
                                  std::size_t width = 1)
{
    const std::size_t available = values.size() / width;
    // Subtracting here cannot wrap, whereas first + count could. With 10 available and first at 4,
    // a count of 7 is refused, and so is a count of -1 in its huge form.
    if (first > available || count > available - first)
        throw CInvalidArgException("a face claims more than its arrays hold");
    return std::span(values).subspan(first * width, count * width);
}

Vertices CheckedVertices(const auto& arrays, std::size_t first, std::size_t count)
{
    return {.points = CheckedRun(arrays.points, first, count, kPointWidth),
            .normals = CheckedRun(arrays.normals, first, count, kPointWidth)};
}

void AddParameters(Vertices& vertices, const FaceMesh& mesh, std::size_t first)
{
    vertices.uvs = CheckedRun(mesh.uvs, first, vertices.Count(), kUvWidth);
    // The extras count only when there is one triple for each pair: 8 pairs go with 24 floats, but
    // with 21 the extras stay empty and the pairs are used alone.
    if (mesh.extraParams.size() / kExtraWidth == mesh.uvs.size() / kUvWidth)
        vertices.extras = CheckedRun(mesh.extraParams, first, vertices.Count(), kExtraWidth);
}

void SetParameters(SceneKey shell, std::span<const float> uvs, std::span<const float> extras)
{
    if (!extras.empty())
        Graphics().SetVertexParameters(shell, 0, kUvWidth + kExtraWidth,
                                       InterleaveVertexParameters(uvs, extras));
    else if (!uvs.empty())
        Graphics().SetVertexParameters(shell, 0, kUvWidth, uvs);
}

SceneKey InsertStrips(const Vertices& vertices, StripLengths stripLengths)
{
    const SceneKey shell = Graphics().InsertShell(vertices.points, StripsToFaceList(stripLengths));
    Graphics().SetVertexNormals(shell, 0, vertices.normals);
    SetParameters(shell, vertices.uvs, vertices.extras);
    return shell;
}

// The id is written as a signed number, so 4294967295 becomes QXFaceId=-1, and a reader of the
// option has to convert it back.
void MarkWithFaceId(SceneKey shell, std::uint32_t faceId)
{
    const std::string option = "QXFaceId=" + std::to_string(static_cast<std::int32_t>(faceId));
    Graphics().BeginGeometryEdit(shell);
    Graphics().SetUserOptions(option);
    Graphics().EndGeometryEdit();
}

void InsertStripGroups(const FaceMesh& mesh, const StripGroupSet& groups)
{
    const auto stripCounts = CheckedRun(groups.stripsPerGroup, 0, groups.groupCount);
    const auto hasParameters =
        CheckedRun(groups.hasParameters, 0, groups.hasParameters.empty() ? 0 : stripCounts.size());

    std::size_t firstStrip = 0;
    std::size_t firstVertex = 0;
    for (std::size_t group = 0; group < stripCounts.size(); ++group) {
        // The groups' strips and vertices lie one after another in common arrays, so both offsets
        // run on: groups of 5 and 7 vertices start at 0 and 5. The mesh's texture pairs are
        // numbered the same way, with places for groups that have no parameters.
        const auto stripLengths = CheckedRun(groups.stripLengths, firstStrip, stripCounts[group]);
        // The count comes from the strip lengths, so the face list made from those lengths cannot
        // point past the checked vertices.
        Vertices vertices = CheckedVertices(groups, firstVertex, CountStripVertices(stripLengths));
        if (vertices.Count() != 0) {
            if (!hasParameters.empty() && hasParameters[group] != 0)
                AddParameters(vertices, mesh, firstVertex);
            InsertStrips(vertices, stripLengths);
        }
        firstStrip += stripLengths.size();
        firstVertex += vertices.Count();
    }
}

FaceShell InsertMergedShell(const Vertices& vertices, OptimizedShell merged, std::span<const float> mergedUvs)
{
    // The kit makes copies, so the face list can go at once, and the points' array serves for other triples.
    const SceneKey key = Graphics().InsertShell(merged.points, std::exchange(merged.faces, {}));
    // Overwrites merged.points and returns a view of it, so a result must be used before the next
    // call, and the shell must be inserted before the first one, while the positions are still
    // there.
    const auto remap = [&merged](std::span<const float> triples) {
        RemapVertexTriples(merged.vertexMap, triples, merged.points);
        return std::span<const float>(merged.points);
    };
    Graphics().SetVertexNormals(key, 0, remap(vertices.normals));
    SetParameters(key, mergedUvs, vertices.extras.empty() ? vertices.extras : remap(vertices.extras));
    return {key, merged.points.size() / kPointWidth, std::move(merged.vertexMap)};
}

FaceShell InsertUnmergedShell(const Vertices& vertices, StripLengths stripLengths)
{
    const SegmentScope segment("b_nonoptim");
    // The kit would outline every strip.
    Graphics().SetVisibility("edges=(perimeters=off)");

    FaceShell shell{InsertStrips(vertices, stripLengths), vertices.Count(),
                    std::vector<std::int32_t>(vertices.Count())};
    std::iota(shell.vertexMap.begin(), shell.vertexMap.end(), 0);
    return shell;
}

// Takes the merged faces because neighbouring strips share vertex numbers there. In the unmerged
// list a common edge would have two different pairs of numbers and count as outline.
void DrawPerimeter(const OptimizedShell& merged)
{
    const SegmentScope segment("a_perim");
    PerimeterEdges edges;
    edges.AddFaceEdges(merged.faces);
    edges.EmitChains(merged.points);
}

FaceShell InsertSingleShell(const Vertices& vertices, StripLengths stripLengths, std::uint32_t faceId,
                            bool keepCorners)
{
    OptimizedShell merged = Graphics().ComputeOptimizedShell(
        vertices.points, vertices.normals, StripsToFaceList(stripLengths), "normal tolerance = 1 deg");
    // Stitching changes the faces but no points, so the vertex map stays valid. It is done before
    // the paths part, so that the merged shell and the separately drawn outline both get it.
    if (!keepCorners)
        StitchCoincidentCorners(merged.points, merged.faces);

    // The flag starts out true, so a face without texture pairs ends up as a merged shell.
    RemappedParameters parameters;
    if (!vertices.uvs.empty())
        parameters =
            RemapVertexParameters(merged.vertexMap, merged.points.size() / kPointWidth, vertices.uvs);

    if (!parameters.consistent) {
        // DrawPerimeter still needs the merged points and faces, which the other path moves away.
        FaceShell shell = InsertUnmergedShell(vertices, stripLengths);
        MarkWithFaceId(shell.key, faceId);
        DrawPerimeter(merged);
        return shell;
    }
    FaceShell shell = InsertMergedShell(vertices, std::move(merged), parameters.uvs);
    if (VantixOptions::GetOptions().mbdEnabled)
        MarkWithFaceId(shell.key, faceId);
    return shell;
}

} // namespace

std::optional<FaceShell> BuildFaceShell(const FaceMesh& mesh, std::uint32_t faceId, bool keepCorners)
{
    // Groups are used only together with texture pairs; without pairs the face is built from the
    // mesh's own strips.
    if (mesh.stripGroups && !mesh.uvs.empty()) {
        InsertStripGroups(mesh, *mesh.stripGroups);
        return std::nullopt;
    }
    if (mesh.triangleCount == 0)
        return std::nullopt;

    const auto stripLengths = CheckedRun(mesh.stripLengths, 0, mesh.stripCount);
    Vertices vertices = CheckedVertices(mesh, 0, CountStripVertices(stripLengths));
    if (vertices.Count() == 0)
        return std::nullopt;
    if (mesh.uvs.size() / kUvWidth >= kFewestUvs)
        AddParameters(vertices, mesh, 0);
    return InsertSingleShell(vertices, stripLengths, faceId, keepCorners);
}
