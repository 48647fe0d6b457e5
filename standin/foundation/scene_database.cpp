#include "platform/foundation/scene_database.h"

#include "platform/graphics/kit_routines.h"
#include "standin/graphics/graphics_kit.h"

#include <cmath>

using namespace standin;

namespace {

SceneTree& Tree() { return GraphicsKit::Current().Tree(); }

SceneKey Insert(SceneKey owner, GeometryType type, std::initializer_list<EGeoPoint> points,
                GeometryDetails details = {})
{
    return Tree().Insert(Tree().GetSegment(owner), MakeGeometry(type, points, std::move(details)));
}

// Four points a quarter turn apart, counter-clockwise about the normal.
std::array<EGeoPoint, 4> QuarterPoints(const EGeoCircle& circle)
{
    const auto cross = [](EGeoPoint a, EGeoPoint b) {
        return EGeoPoint{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const auto onCircle = [&](EGeoPoint direction, float sign) {
        const float factor = sign * circle.diameter / 2 / std::hypot(direction.x, direction.y, direction.z);
        const EGeoPoint& center = circle.center;
        return EGeoPoint{center.x + direction.x * factor, center.y + direction.y * factor,
                         center.z + direction.z * factor};
    };

    const float length = std::hypot(circle.normal.x, circle.normal.y, circle.normal.z);
    const EGeoPoint normal = std::isnormal(length) ? circle.normal : EGeoPoint{0, 0, 1};
    const bool liesAlongY = std::abs(normal.y) > std::hypot(normal.x, normal.z);
    const EGeoPoint first = cross(liesAlongY ? EGeoPoint{0, 0, 1} : EGeoPoint{0, 1, 0}, normal);
    const EGeoPoint second = cross(normal, first);
    return {onCircle(first, 1), onCircle(second, 1), onCircle(first, -1), onCircle(second, -1)};
}

} // namespace

EDbEntity::EDbEntity(SceneKey key) : m_key(key) {}
SceneKey EDbEntity::GetID() const { return m_key; }
EDbEnSegment EDbEntity::GetParent() const { return EDbEnSegment(Tree().OwnerOf(m_key).key); }
void EDbEntity::Move(const EDbEnSegment& owner) const
{
    Tree().Move(m_key, Tree().GetSegment(owner.GetID()));
}

EDbEnMesh::EDbEnMesh(SceneKey key, SceneKey textureImage) : EDbEntity(key), m_textureImage(textureImage) {}
EDbEntity EDbEnMesh::GetTextureImage() const { return EDbEntity(m_textureImage); }

EDbImage::EDbImage(int width, int height, std::span<const std::uint8_t> pixels)
    : m_width(width), m_height(height), m_pixels(pixels.begin(), pixels.end()),
      m_format(static_cast<std::int64_t>(pixels.size() / 4) >= std::int64_t{width} * height ? "rgba" : "rgb")
{}

int EDbImage::GetWidth() const { return m_width; }
int EDbImage::GetHeight() const { return m_height; }
std::span<const std::uint8_t> EDbImage::GetData() const { return m_pixels; }
const EString& EDbImage::GetFormat() const { return m_format; }
void EDbImage::SetFormat(const EString& format) { m_format = format; }

EDbUserOptions::EDbUserOptions(SceneKey segment) : m_segment(segment) {}

void EDbUserOptions::SetOption(const EString& name, const EString& value) const
{
    Tree().GetSegment(m_segment).options[name.GetAsUTF8()] = value.GetAsUTF8();
}

EString EDbUserOptions::GetOption(const EString& name) const
{
    const Options& options = Tree().GetSegment(m_segment).options;
    const auto found = options.find(name.GetAsUTF8());
    return found == options.end() ? EString() : EString(found->second);
}

EDbEnSegment::EDbEnSegment(SceneKey key) : EDbEntity(key) {}
EDbEnSegment::EDbEnSegment(const EString& path)
    : EDbEntity(GraphicsKit::Current().MakePath(path.GetAsUTF8()).key)
{}

EString EDbEnSegment::GetFullPath() const { return SceneTree::PathOf(Tree().GetSegment(GetID())); }
EDbUserOptions EDbEnSegment::UserOptions() const { return EDbUserOptions(GetID()); }

EDbEnSegment EDbEnSegment::GetSubSegment(const EString& name) const
{
    return EDbEnSegment(Tree().MakeChild(Tree().GetSegment(GetID()), name.GetAsUTF8()).key);
}

void EDbEnSegment::InsertCircle(const EGeoCircle& circle) const
{
    const auto points = QuarterPoints(circle);
    Insert(GetID(), GeometryType::Circle, {points[0], points[1], points[2]});
}

void EDbEnSegment::InsertCircleAsArcs(const EGeoCircle& circle) const
{
    const auto points = QuarterPoints(circle);
    Insert(GetID(), GeometryType::CircularArc, {points[0], points[1], points[2]});
    Insert(GetID(), GeometryType::CircularArc, {points[2], points[3], points[0]});
}

EDbEnMesh EDbEnSegment::InsertImageAsMesh(EGeoPoint topRight, EGeoPoint topLeft, EGeoPoint bottomRight,
                                          EGeoPoint bottomLeft, const EDbImage& image, bool textured) const
{
    Segment& holder = Tree().MakeChild(Tree().GetSegment(GetID()), "texture");
    Tree().SetAttribute(holder, Attribute::Visibility, "images=off");
    const SceneKey texture =
        Tree().Insert(holder, MakeImage({}, image.GetFormat().GetAsUTF8(), image.GetWidth(),
                                        image.GetHeight(), image.GetData()));
    if (textured)
        Tree().SetAttribute(Tree().GetSegment(GetID()), Attribute::Color,
                            "faces=" + HC_Show_Image_Name(texture));

    SurfaceDetails surface{
        .rows = 2, .columns = 2, .parameterWidth = 2, .parameters = {0, 0, 1, 0, 0, 1, 1, 1}};
    return {
        Insert(GetID(), GeometryType::Mesh, {bottomLeft, bottomRight, topLeft, topRight}, std::move(surface)),
        texture};
}

EDbEnMesh EDbEnSegment::InsertImageAsMesh(EGeoPoint center, float width, float height, const EDbImage& image,
                                          bool textured) const
{
    const auto corner = [&](float right, float up) {
        return EGeoPoint{center.x + right * width / 2, center.y + up * height / 2, center.z};
    };
    return InsertImageAsMesh(corner(1, 1), corner(-1, 1), corner(1, -1), corner(-1, -1), image, textured);
}

EDbAtTransform::EDbAtTransform(const EDbEnSegment& segment) : m_segment(segment.GetID()) {}
void EDbAtTransform::Set(const EGeoMatrix& matrix) const
{
    Tree().GetSegment(m_segment).matrix = matrix.elements;
}

void EDbUtils::DefineLocalTexture(const EDbEnSegment& segment, const EString& name, const EString& definition)
{
    Tree().GetSegment(segment.GetID()).textures[name.GetAsUTF8()] = definition.GetAsUTF8();
}
