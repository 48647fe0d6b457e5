/*
 * Builds a glyph as a flat run of bytes, in which each call appends an instruction with its
 * operands and returns the glyph for chaining. Bytes adds the header and the end mark to a copy,
 * so the glyph itself can still be extended afterwards.
 */
#include "drawing2d/items/glyph.h"

namespace {

constexpr std::int8_t kExtent = 100;

// An instruction that is positive is the point count of a polyline.
constexpr std::int8_t kEnd = 0;
constexpr std::int8_t kBeginFill = -1;
constexpr std::int8_t kEndFill = -3;
constexpr std::int8_t kArc = -5;
constexpr std::int8_t kMarkerColor = -9;
constexpr std::int8_t kColor = -10;

} // namespace

Glyph& Glyph::Polyline(std::initializer_list<GlyphPoint> points)
{
    // The count is itself the instruction, so it has to lie between 1 and 127: zero would read as
    // the end mark, and a larger count would turn negative.
    return Append({static_cast<int>(points.size())}).AppendPoints(points);
}

Glyph& Glyph::Arc(GlyphPoint start, GlyphPoint middle, GlyphPoint end)
{
    return Append({kArc}).AppendPoints({start, middle, end});
}

Glyph& Glyph::Polygon(std::initializer_list<GlyphPoint> corners)
{
    // The first corner is repeated to close the outline, so four corners are announced as five
    // points. The list must not be empty.
    BeginFill().Append({static_cast<int>(corners.size()) + 1});
    return AppendPoints(corners).AppendPoints({*corners.begin()}).EndFill();
}

Glyph& Glyph::BeginFill() { return Append({kBeginFill}); }
Glyph& Glyph::EndFill() { return Append({kEndFill}); }
Glyph& Glyph::Color(GlyphColor color) { return Append({kColor, color.red, color.green, color.blue}); }
Glyph& Glyph::MarkerColor() { return Append({kMarkerColor}); }

std::vector<std::int8_t> Glyph::Bytes() const
{
    std::vector<std::int8_t> bytes = m_instructions;
    bytes.insert(bytes.begin(), {kExtent, 0, 0}); // The extent, and the offset of the reference point.
    bytes.push_back(kEnd);
    return bytes;
}

Glyph& Glyph::Append(std::initializer_list<int> values)
{
    // Colour parts above 127 wrap to negative bytes with the same bits: 255 is stored as -1.
    for (const int value : values)
        m_instructions.push_back(static_cast<std::int8_t>(value));
    return *this;
}

Glyph& Glyph::AppendPoints(std::initializer_list<GlyphPoint> points)
{
    for (const GlyphPoint& point : points)
        Append({point.x, point.y});
    return *this;
}
