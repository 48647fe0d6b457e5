// The kit's operations on geometry.
#include "standin/graphics/graphics_kit.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// Spans only view the caller's memory, so the tree gets vectors of its own.
template <class Element>
std::vector<Element> Copy(std::span<const Element> elements)
{
    return {elements.begin(), elements.end()};
}

// Gives the details as the wanted kind, and throws if the key belongs to geometry of another kind.
template <class Details>
Details& DetailsOf(Geometry& geometry)
{
    auto* details = std::get_if<Details>(&geometry.details);
    if (!details)
        throw GraphicsError("the key names another kind of geometry");
    return *details;
}

// Writes a run of values, so a caller may fill the vertices in parts. For 4 vertices and a width
// of 3 the total is 12, and starting at vertex 2 gives offset 6 and room for 6 values.
void SetVertexValues(std::vector<float>& stored, const Geometry& geometry, int firstVertex, int width,
                     std::span<const float> values)
{
    // Must come before the casts and the remainder below: a negative vertex would become huge, and
    // a width of 0 would divide by zero.
    if (firstVertex < 0 || width <= 0)
        throw GraphicsError("a negative vertex or a width of nothing");
    const std::size_t total = geometry.points.size() / 3 * static_cast<std::size_t>(width);
    const std::size_t offset = static_cast<std::size_t>(firstVertex) * static_cast<std::size_t>(width);
    if (values.size() % static_cast<std::size_t>(width) != 0 || offset + values.size() > total)
        throw GraphicsError("values for vertices outside the shell");
    // Makes room for all vertices at once. Those not set yet read as zero, and values from earlier
    // calls stay.
    stored.resize(total);
    std::ranges::copy(values, std::span(stored).subspan(offset).begin());
}

} // namespace

SceneKey GraphicsKit::Insert(GeometryType type, std::initializer_list<HPoint> points, GeometryDetails details)
{
    return m_tree.Insert(Open(), MakeGeometry(type, points, std::move(details)));
}

SceneKey GraphicsKit::InsertShell(Floats points, Indexes faces)
{
    return m_tree.Insert(Open(), {GeometryType::Shell, Copy(points), SurfaceDetails{.faces = Copy(faces)}});
}

SceneKey GraphicsKit::InsertShellByTristrips(Floats points, Indexes strips)
{
    // Strips share the field for faces, and the flag tells readers which of the two the list
    // holds.
    SurfaceDetails details{.faces = Copy(strips), .facesAreStrips = true};
    return m_tree.Insert(Open(), {GeometryType::Shell, Copy(points), std::move(details)});
}

SceneKey GraphicsKit::InsertMesh(int rows, int columns, Floats points)
{
    return m_tree.Insert(
        Open(), {GeometryType::Mesh, Copy(points), SurfaceDetails{.rows = rows, .columns = columns}});
}

void GraphicsKit::SetVertexNormals(SceneKey key, int firstVertex, Floats normals)
{
    Geometry& geometry = m_tree.GetGeometry(key);
    SetVertexValues(DetailsOf<SurfaceDetails>(geometry).normals, geometry, firstVertex, 3, normals);
}

void GraphicsKit::SetVertexParameters(SceneKey key, int firstVertex, int width, Floats parameters)
{
    Geometry& geometry = m_tree.GetGeometry(key);
    auto& surface = DetailsOf<SurfaceDetails>(geometry);
    // Stores the new width and compares the old one. Values laid out for another width would fall
    // to the wrong vertices: the third number belongs to vertex 1 at width 2, but to vertex 0 at
    // width 3.
    if (std::exchange(surface.parameterWidth, width) != width)
        surface.parameters.clear();
    SetVertexValues(surface.parameters, geometry, firstVertex, width, parameters);
}

void GraphicsKit::BeginGeometryEdit(SceneKey key)
{
    // Called only for its exception, so that an edit begins only on geometry that has surface
    // details and thus options.
    DetailsOf<SurfaceDetails>(m_tree.GetGeometry(key));
    m_editedGeometry = key;
}

void GraphicsKit::EndGeometryEdit()
{
    // Ends the edit and tests for one in a single step, so ending twice throws.
    if (std::exchange(m_editedGeometry, kNoKey) == kNoKey)
        throw GraphicsError("no geometry is being edited");
}

void GraphicsKit::SetUserOptions(Text options)
{
    // The key is looked up on each call, so no pointer to the geometry is held during the edit.
    if (m_editedGeometry == kNoKey)
        ParseOptions(options, Open().options);
    else
        ParseOptions(options, DetailsOf<SurfaceDetails>(m_tree.GetGeometry(m_editedGeometry)).options);
}

void GraphicsKit::InsertLine(HPoint from, HPoint to) { Insert(GeometryType::Line, {from, to}); }
void GraphicsKit::InsertPolyline(Floats points)
{
    // Goes to the tree directly, as Insert takes only a list of points written out in the call.
    m_tree.Insert(Open(), {GeometryType::Polyline, Copy(points)});
}
void GraphicsKit::InsertPolygon(Floats points)
{
    m_tree.Insert(Open(), {GeometryType::Polygon, Copy(points)});
}
void GraphicsKit::InsertMarker(HPoint position) { Insert(GeometryType::Marker, {position}); }

void GraphicsKit::InsertInk(double x, double y, double z)
{
    // The stroke starts as a polyline without points, a type for which CheckGeometry sets no
    // number. The first point follows at once.
    if (m_ink == kNoKey)
        m_ink = Insert(GeometryType::Polyline, {});
    std::vector<float>& points = m_tree.GetGeometry(m_ink).points;
    points.insert(points.end(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

void GraphicsKit::RestartInk() { m_ink = kNoKey; }

void GraphicsKit::InsertCircularArc(HPoint start, HPoint middle, HPoint end)
{
    Insert(GeometryType::CircularArc, {start, middle, end});
}

void GraphicsKit::InsertCircularChord(HPoint start, HPoint middle, HPoint end)
{
    Insert(GeometryType::CircularChord, {start, middle, end});
}

void GraphicsKit::InsertCircularWedge(HPoint start, HPoint middle, HPoint end)
{
    Insert(GeometryType::CircularWedge, {start, middle, end});
}

void GraphicsKit::InsertEllipticalArc(HPoint center, HPoint major, HPoint minor, double start, double end)
{
    // The three points fix the ellipse, and the details carry where the arc starts and ends.
    Insert(GeometryType::EllipticalArc, {center, major, minor}, EllipseDetails{start, end});
}

void GraphicsKit::InsertTextString(HPoint position, const EString& text)
{
    Insert(GeometryType::Text, {position}, TextDetails{text.GetAsUTF8()});
}

SceneKey GraphicsKit::InsertImage(HPoint position, Text format, int width, int height,
                                  std::span<const std::uint8_t> pixels)
{
    return m_tree.Insert(Open(), MakeImage(position, format, width, height, pixels));
}

ImageSize GraphicsKit::ShowImageSize(SceneKey image)
{
    Geometry& geometry = m_tree.GetGeometry(image);
    // Throws for any other kind before the position is read. An image has exactly one point, so
    // the three numbers below exist.
    const auto& details = DetailsOf<ImageDetails>(geometry);
    const std::vector<float>& position = geometry.points;
    return {{position[0], position[1], position[2]}, details.format, details.width, details.height};
}

ShellSize GraphicsKit::ShowShellSize(SceneKey shell)
{
    Geometry& geometry = m_tree.GetGeometry(shell);
    // The second number is the length of the face list, not the number of faces: a single
    // triangle, 3 0 1 2, counts as 4.
    return {static_cast<int>(geometry.points.size() / 3),
            static_cast<int>(DetailsOf<SurfaceDetails>(geometry).faces.size())};
}

} // namespace standin
