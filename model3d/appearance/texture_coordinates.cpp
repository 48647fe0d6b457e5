/*
 * Turns the points of a face mesh into texture coordinates in two passes: a projection picked by
 * the mapping style appends u and v in mesh order, then the texture's offset, angle and scales
 * rework those pairs in place. The four projections share one loop and differ in the function they
 * pass to it. The output vector is emptied first, so a missing material, texture or appearance, or
 * the style None, leaves it empty.
 */
#include "model3d/appearance/texture_coordinates.h"

#include "drawing2d/primitives/vectors.h"
#include "platform/classlib/exceptions.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Turns and their inverses, written out to the digits that the coordinates are defined with.
constexpr double kFullTurn = 6.2831853071796;
constexpr float kFullTurnInSingle = 6.2831855F;
constexpr double kPerFullTurn = 0.15915494309189498;
constexpr double kPerHalfTurn = 0.31830988618378997;
constexpr double kRadiansPerDegree = 0.017453292519943334;

constexpr double kCenterRadius = 1e-8;
// Closer to the axis than these angles, a point has no direction around it.
constexpr double kNearAxis = 0.0001;
constexpr double kNearOppositeAxis = 3.1414926535898;

struct TexCoord {
    float u = 0;
    float v = 0;
};

mgVector_c VectorAt(std::span<const float> values, std::size_t index = 0)
{
    return {values[3 * index], values[3 * index + 1], values[3 * index + 2]};
}

mgPoint_c PointAt(std::span<const float> values, std::size_t index = 0)
{
    return mgPoint_c{} + VectorAt(values, index);
}

bool IsAtCenter(const mgVector_c& offset) { return VectorLength(offset) <= kCenterRadius; }
float AngleBetween(const mgVector_c& a, const mgVector_c& b)
{
    return static_cast<float>(mg_AngleBetween(a, b));
}

// How far the offset has to be turned about the axis to face the start direction: 0 to a whole turn.
float TurnToStart(const mgVector_c& offset, const mgVector_c& axis, const mgVector_c& start)
{
    // On the axis the cross product below vanishes and could not be normalised, so a point within
    // 0.0001 radians of either end gets a turn of 0.
    const float fromAxis = AngleBetween(offset, axis);
    if (fromAxis <= kNearAxis || fromAxis >= kNearOppositeAxis)
        return 0;

    // With a unit axis, this double cross product gives the direction of the offset's part
    // perpendicular to the axis, so height along the axis drops out.
    const mgUnitVector_c radial(axis * mg_Normalise(offset * axis));
    // The angle is at most half a turn and does not tell the side, so both senses are tried. Where
    // the negative turn is the one that reaches the start, the equivalent positive turn is
    // returned: 90 degrees becomes 270.
    const float angle = AngleBetween(radial, start);
    const auto alignmentAfter = [&](double turn) {
        return start % mg_Normalise(radial * mg_RotationMatrix(turn, axis));
    };
    return alignmentAfter(angle) < alignmentAfter(-angle) ? kFullTurnInSingle - angle : angle;
}

/// A plane that points are projected onto, along its normal.
class ProjectionFrame {
public:
    // The two directions are expected to be perpendicular unit vectors, as both callers pass them.
    // m_normal has to stay declared before m_intoFrame, whose initialiser reads it.
    ProjectionFrame(const mgVector_c& first, const mgVector_c& second, const mgPoint_c& center)
        : m_normal(first * second),
          m_intoFrame(mg_RestoreXform({first, second, m_normal}, center, 1).inverse())
    {}

    const mgVector_c& Normal() const { return m_normal; }

    TexCoord Project(mgPoint_c point) const
    {
        point *= m_intoFrame;
        return {static_cast<float>(point.x), static_cast<float>(point.y)};
    }

private:
    mgVector_c m_normal;
    mgXform_c m_intoFrame;
};

// The frames face +X, +Y, +Z, -X, -Y and -Z.
std::array<ProjectionFrame, 6> BuildBoxProjectionFrames(const mgPoint_c& center)
{
    const mgUnitVector_c x = mgUnitVector_c::xAxis();
    const mgUnitVector_c y = mgUnitVector_c::yAxis();
    const mgUnitVector_c z = mgUnitVector_c::zAxis();
    // The first direction is chosen so that first x second gives the outward normal. With the
    // center at the origin, the +Y frame {-x, z} sends the point (3, 4, 5) to u = -3, v = 5.
    return {
        {{y, z, center}, {-x, z, center}, {x, y, center}, {-y, z, center}, {x, z, center}, {x, -y, center}}};
}

// The U direction, and the V direction made perpendicular to it.
std::pair<mgUnitVector_c, mgUnitVector_c> SquareAxes(const uoKTAppearanceProperties& mapping)
{
    // uDir keeps its direction and vDir gives way: for +X and (1, 1, 0) the normal is +Z and the
    // second result +Y.
    const mgUnitVector_c u(VectorAt(mapping.uDir));
    const mgUnitVector_c normal(u * mg_Normalise(VectorAt(mapping.vDir)));
    return {u, mg_Normalise(normal * u)};
}

// The projection is given each point with its index.
template <class Projection>
void ProjectEachPoint(TexCoordGenerator& generator, const Projection& project)
{
    // The pairs are appended, so they match the mesh's points because the vector was emptied
    // beforehand.
    const std::size_t count = generator.mesh.points.size() / 3;
    generator.coordinates.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const TexCoord projected = project(PointAt(generator.mesh.points, i), i);
        generator.coordinates.push_back(projected.u);
        generator.coordinates.push_back(projected.v);
    }
}

void ProjectOntoBox(TexCoordGenerator& generator, const uoKTAppearanceProperties& mapping)
{
    const FaceMesh& mesh = generator.mesh;
    // Checked before the first coordinate is appended, so the exception leaves the vector empty.
    // Surplus normals are ignored.
    if (mesh.normals.size() / 3 < mesh.points.size() / 3)
        throw CInvalidArgException("a face with fewer normals than points");

    const std::array frames = BuildBoxProjectionFrames(PointAt(mapping.center));
    ProjectEachPoint(generator, [&](const mgPoint_c& point, std::size_t index) {
        const mgVector_c normal = VectorAt(mesh.normals, index);
        const auto alignment = [&](const ProjectionFrame& frame) { return normal % frame.Normal(); };
        // The frame whose normal has the largest dot product with the point's normal wins, and the
        // earlier one wins a tie: (1, 1, 0) goes to +X, not +Y.
        return std::ranges::max_element(frames, {}, alignment)->Project(point);
    });
}

void ProjectOntoPlane(TexCoordGenerator& generator, const uoKTAppearanceProperties& mapping)
{
    const auto [first, second] = SquareAxes(mapping);
    const ProjectionFrame frame(first, second, PointAt(mapping.center));
    ProjectEachPoint(generator, [&](const mgPoint_c& point, std::size_t) { return frame.Project(point); });
}

// The face width is the length of the texture once around.
void ProjectOntoCylinder(TexCoordGenerator& generator, const uoKTAppearanceProperties& mapping)
{
    const auto [start, axis] = SquareAxes(mapping);
    const mgPoint_c center = PointAt(mapping.center);
    ProjectEachPoint(generator, [&](const mgPoint_c& point, std::size_t) -> TexCoord {
        const mgVector_c offset = point - center;
        if (IsAtCenter(offset))
            return {};
        // With a face width of 10, a TurnToStart of a quarter turn leaves three quarters, so u =
        // 7.5. A point that faces the start or lies on the axis has a turn of 0 and gets u = 10,
        // not 0. v is the signed height above the center, which the face width does not scale.
        const double turnFromStart = kFullTurn - TurnToStart(offset, axis, start);
        return {static_cast<float>(turnFromStart * mapping.faceWidth * kPerFullTurn),
                static_cast<float>(offset % axis)};
    });
}

// The face width is the length of the texture once around, and from pole to pole. Its u runs the other way
// than a cylinder's.
void ProjectOntoSphere(TexCoordGenerator& generator, const uoKTAppearanceProperties& mapping)
{
    const mgUnitVector_c start(VectorAt(mapping.uDir));
    const mgUnitVector_c pole(VectorAt(mapping.vDir));
    const mgPoint_c center = PointAt(mapping.center);
    ProjectEachPoint(generator, [&](const mgPoint_c& point, std::size_t) -> TexCoord {
        const mgVector_c offset = point - center;
        if (IsAtCenter(offset))
            return {};
        const mgUnitVector_c direction(offset);
        // With a face width of 10, a quarter turn to the start gives u = 2.5. v grows from 0 at
        // the pole to 10 opposite it, so a point on the equator has v = 5.
        return {static_cast<float>(TurnToStart(direction, pole, start) * mapping.faceWidth * kPerFullTurn),
                static_cast<float>(AngleBetween(direction, pole) * mapping.faceWidth * kPerHalfTurn)};
    });
}

void ProjectTextureCoordinates(TexCoordGenerator& generator, const uoKTAppearanceProperties& mapping)
{
    switch (mapping.mappingStyle) {
    case MappingStyle::Box:
        return ProjectOntoBox(generator, mapping);
    case MappingStyle::Planar:
        return ProjectOntoPlane(generator, mapping);
    case MappingStyle::Cylindrical:
        return ProjectOntoCylinder(generator, mapping);
    case MappingStyle::Spherical:
        return ProjectOntoSphere(generator, mapping);
    case MappingStyle::None:
        return;
    }
}

// Moves, then turns, then scales.
void TransformTextureCoordinates(std::span<float> coordinates, const uoMaterialTextureProperties& texture)
{
    const double offsetU = texture.getTextureTransX();
    const double offsetV = texture.getTextureTransY();
    const double angle = texture.getTextureAngle() * kRadiansPerDegree;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    const double scaleU = texture.getTextureScale(0);
    const double scaleV = texture.getTextureScale(1);

    for (std::size_t i = 0; i < coordinates.size(); i += 2) {
        // Both values are read before either is written, since each result needs both. With
        // offsets (1, 0), an angle of 90 degrees and scales 3 and 0.5, the pair (1, 0) becomes (2,
        // 0), then (0, 2), then (0, 1).
        const auto u = static_cast<float>(coordinates[i] + offsetU);
        const auto v = static_cast<float>(coordinates[i + 1] + offsetV);
        coordinates[i] = static_cast<float>((u * cosine - v * sine) * scaleU);
        coordinates[i + 1] = static_cast<float>((v * cosine + u * sine) * scaleV);
    }
}

} // namespace

void GenerateTextureCoordinates(TexCoordGenerator& generator, const moVisualProperties_c* properties)
{
    generator.coordinates.clear();
    if (!properties || !properties->material)
        return;
    const uoMaterialProperties& material = *properties->material;
    if (!material.appearance || !material.texture)
        return;

    ProjectTextureCoordinates(generator, *material.appearance);
    TransformTextureCoordinates(generator.coordinates, *material.texture);
}
