// Writes a marker symbol in the graphics kit's glyph format: a small vector drawing, as a string of bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

/// Both coordinates run from -100 to 100, with the marker's position at the origin.
struct GlyphPoint {
    int x;
    int y;
};

struct GlyphColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

class Glyph {
public:
    Glyph& Polyline(std::initializer_list<GlyphPoint> points);
    Glyph& Arc(GlyphPoint start, GlyphPoint middle, GlyphPoint end);
    /// Closed and filled.
    Glyph& Polygon(std::initializer_list<GlyphPoint> corners);

    /// The strokes up to EndFill are the outline of a filled area.
    Glyph& BeginFill();
    Glyph& EndFill();

    Glyph& Color(GlyphColor color);
    /// Returns to the colour that the marker's segment sets.
    Glyph& MarkerColor();

    /// The whole definition, with its header and its end mark.
    std::vector<std::int8_t> Bytes() const;

private:
    Glyph& Append(std::initializer_list<int> values);
    Glyph& AppendPoints(std::initializer_list<GlyphPoint> points);

    std::vector<std::int8_t> m_instructions;
};
