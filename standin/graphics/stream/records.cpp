/*
 * Writes geometry as a run of bytes and reads it back. WriteGeometry and ReadGeometry both hand
 * the details to PassDetails, so one list fixes the order of the fields. The reader consumes its
 * bytes from the front through Take, which checks each length first.
 */
#include "standin/graphics/stream/records.h"

#include "standin/foundation/utf8.h"

namespace standin {
namespace {

// Reading needs the right alternative in place beforehand, because PassDetails chooses by what the
// variant holds. Writing goes by the variant too, so geometry reads back properly only if its
// details fit its type.
GeometryDetails EmptyDetailsOf(GeometryType type)
{
    switch (type) {
    case GeometryType::Shell:
    case GeometryType::Mesh:
        return SurfaceDetails();
    case GeometryType::EllipticalArc:
        return EllipseDetails();
    case GeometryType::Text:
        return TextDetails();
    case GeometryType::Image:
        return ImageDetails();
    default:
        return {};
    }
}

// One list of the fields for both directions.
void PassDetails(auto& fields, auto& details)
{
    // Changing the order here changes the stored form. Details that hold no alternative with
    // fields pass nothing.
    if (auto* surface = std::get_if<SurfaceDetails>(&details)) {
        fields(surface->faces, surface->facesAreStrips, surface->rows, surface->columns, surface->normals,
               surface->parameterWidth, surface->parameters, surface->options);
    } else if (auto* ellipse = std::get_if<EllipseDetails>(&details)) {
        fields(ellipse->start, ellipse->end);
    } else if (auto* text = std::get_if<TextDetails>(&details)) {
        fields(text->text, text->angle);
    } else if (auto* image = std::get_if<ImageDetails>(&details)) {
        fields(image->name, image->format, image->width, image->height, image->pixels);
    }
}

} // namespace

void FieldWriter::Put(const Options& options)
{
    // The count goes first, since the reader has no other sign of where the pairs end.
    Put(static_cast<std::uint32_t>(options.size()));
    for (const auto& [name, value] : options)
        (*this)(name, value);
}

void FieldWriter::Append(const void* data, std::size_t size)
{
    const auto* const first = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), first, first + size);
}

void FieldReader::Get(std::string& text)
{
    // There and back, which leaves nothing in the text but UTF-8.
    const auto bytes = Take(Next<std::uint32_t>());
    text = ToUtf8(FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

void FieldReader::Get(Options& options)
{
    // The name is read before its value, as it must be known to find the place for it.
    for (auto count = Next<std::uint32_t>(); count > 0; --count)
        Get(options[Next<std::string>()]);
}

std::span<const std::uint8_t> FieldReader::Take(std::uint64_t size)
{
    RequireOfStream(size <= m_bytes.size(), "a field runs past the end of its record");
    // The span views the record's own bytes and copies nothing, so it is valid only as long as
    // they are.
    const auto taken = m_bytes.first(size);
    m_bytes = m_bytes.subspan(size);
    return taken;
}

void WriteGeometry(FieldWriter& fields, const Geometry& geometry)
{
    // The type is stored as its number, 3 for a polyline, so the order of GeometryType is part of
    // the stored form.
    fields(static_cast<std::uint8_t>(geometry.type), geometry.points);
    PassDetails(fields, geometry.details);
}

Geometry ReadGeometry(FieldReader& fields)
{
    const auto type = fields.Next<std::uint8_t>();
    // Comes before the cast is used: 13 names allow 0 to 12. The table of names must therefore
    // grow with the enumeration.
    RequireOfStream(type < std::size(kGeometryTypeNames), "an unknown type of geometry");
    // Braces evaluate from left to right, so the points are read here, before the details.
    Geometry geometry{GeometryType{type}, fields.Next<std::vector<float>>(),
                      EmptyDetailsOf(GeometryType{type})};
    PassDetails(fields, geometry.details);
    return geometry;
}

} // namespace standin
