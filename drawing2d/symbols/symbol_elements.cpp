/*
 * Builds one drawable element from a line of text. Parse takes the kind from the first letter of
 * the word after "A,", hands the rest of the line to a ParameterReader, and the constructor of the
 * chosen class takes its values from that reader one after another. The reader moves on with each
 * call, so the order of the calls decides which value goes where. The finished element holds
 * copies and no longer needs the reader; it can then give its extents, take a text scale and draw
 * itself.
 */
#include "drawing2d/symbols/symbol_elements.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/text_cut.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/style/text_attributes.h"
#include "platform/utilities/scene_utilities.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Reads values that commas separate. Blanks may stand before a value but not before a comma, and nothing is
// read after the first mistake.
class ParameterReader {
public:
    explicit ParameterReader(std::string_view text) : m_rest(text) {}

    float Number()
    {
        SkipBlanks();
        // from_chars takes a minus sign but no plus, so a plus is dropped here. In "+-5" it stays,
        // which makes the value a mistake.
        if (m_rest.starts_with('+') && !m_rest.starts_with("+-"))
            m_rest.remove_prefix(1);

        float number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        const bool wasRead = error == std::errc() && std::isfinite(number);
        m_rest.remove_prefix(end - m_rest.data());
        // Emptying the rest turns all later values into 0: "1,x,3" reads as 1, 0, 0, and so does
        // "1 ,2,3" because of the blank before its comma.
        m_rest = wasRead && m_rest.starts_with(',') ? m_rest.substr(1) : "";
        return wasRead ? number : 0;
    }

    // Braces evaluate their calls from left to right, so x is read before y.
    mgPoint_c Point() { return {Number(), Number(), 0}; }

    EString Word()
    {
        SkipBlanks();
        return m_rest.substr(0, m_rest.find_first_of(kBlanks));
    }

private:
    static constexpr std::string_view kBlanks = " \t\r\n\v\f";

    // When only blanks are left the search gives npos, which min cuts down to the length of the
    // rest.
    void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size())); }

    std::string_view m_rest;
};

mgBBox_c BoxWithOrigin(std::span<const mgPoint_c> points)
{
    mgBBox_c box;
    box.extend({0, 0, 0});
    for (const mgPoint_c& point : points)
        box.extend(point);
    return box;
}

mgBBox_c BoxAround(const mgPoint_c& center, double reach)
{
    // Two opposite corners are enough. A centre at 2,3 with a reach of 1 gives 1,2 and 3,4, and
    // the origin stretches the box to run from 0,0 to 3,4.
    const mgVector_c toCorner{reach, reach, 0};
    return BoxWithOrigin(std::array{center - toCorner, center + toCorner});
}

class SymbolLineElement final : public SymbolElement {
public:
    explicit SymbolLineElement(ParameterReader& values) : m_ends{values.Point(), values.Point()} {}

    mgBBox_c GetExtents() const override { return BoxWithOrigin(m_ends); }
    void Draw() const override { SegDrawLine(m_ends[0], m_ends[1], /*infinite=*/false); }

private:
    std::array<mgPoint_c, 2> m_ends;
};

class SymbolCircleElement final : public SymbolElement {
public:
    explicit SymbolCircleElement(ParameterReader& values)
        : m_center(values.Point()), m_radius(values.Number())
    {}

    mgBBox_c GetExtents() const override { return BoxAround(m_center, m_radius); }
    void Draw() const override { DrawCircle(m_center, mgUnitVector_c::zAxis(), m_radius, /*filled=*/false); }

private:
    // Members are initialised in the order of their declaration, so this order must match that of
    // the values in the line. The same holds for the arc and the text.
    mgPoint_c m_center;
    double m_radius;
};

class SymbolArcElement final : public SymbolElement {
public:
    SymbolArcElement(ParameterReader& values, bool filled, bool chord)
        : m_center(values.Point()), m_radius(values.Number()), m_start(values.Number()),
          m_end(values.Number()), m_filled(filled), m_chord(chord)
    {}

    /// Those of the whole circle.
    mgBBox_c GetExtents() const override { return BoxAround(m_center, m_radius); }

    void Draw() const override
    {
        // An arc from 350 to 10 degrees is taken as 350 to 370, with its middle at 360. Without
        // the full turn the middle would be at 180, on the far side of the circle.
        const double end = m_end < m_start ? m_end + 360 : m_end;
        DrawCircularArc(PointAt(m_start), PointAt((m_start + end) / 2), PointAt(end), m_filled, m_chord);
    }

private:
    mgPoint_c PointAt(double degrees) const
    {
        const double angle = degrees * (std::numbers::pi / 180);
        return m_center + mgVector_c{std::cos(angle), std::sin(angle), 0} * m_radius;
    }

    mgPoint_c m_center;
    double m_radius;
    double m_start;
    double m_end;
    bool m_filled;
    bool m_chord;
};

class SymbolTriangleElement final : public SymbolElement {
public:
    explicit SymbolTriangleElement(ParameterReader& values)
        : m_corners{values.Point(), values.Point(), values.Point()}
    {}

    mgBBox_c GetExtents() const override { return BoxWithOrigin(m_corners); }
    void Draw() const override { DrawPolygon(m_corners, /*filled=*/true, /*keepLights=*/true); }

private:
    std::array<mgPoint_c, 3> m_corners;
};

class SymbolTextElement final : public SymbolElement {
public:
    explicit SymbolTextElement(ParameterReader& values)
        : m_center(values.Point()), m_text(CutToUtf16Units(values.Word(), kLongestText))
    {}

    mgBBox_c GetExtents() const override { return BoxAround(m_center, 0.5); }
    // Zero and negative scales become 1, since Draw divides by the scale.
    void SetTextScale(double scale) override { m_scale = scale > 0 ? scale : 1; }
    bool IsText() const override { return true; }

    void Draw() const override
    {
        const SegmentScope segment("text");
        SegSetTextAlignment("**");
        // All texts of a symbol share the segment, and only the first scales it.
        if (m_scale != 1 && Graphics().ShowExistence("modelling matrix") == 0)
            SegScaleUniform(1 / m_scale);
        // The segment's scale shrinks the position along with the text, so the position is
        // enlarged first: at a scale of 4, an x of 0.5 is inserted at 2, and the factor 1/4 brings
        // it back to 0.5.
        HoopsUtils::InsertText(static_cast<float>(m_center.x * m_scale),
                               static_cast<float>(m_center.y * m_scale), 0, m_text, /*width=*/0, /*angle=*/0,
                               nullptr);
    }

private:
    static constexpr int kLongestText = 31;

    mgPoint_c m_center;
    EString m_text;
    double m_scale = 1;
};

// The first letter of the word after "A,", in upper case; 0 when there is none.
wchar_t KindLetter(const EString& line, int wordEnd)
{
    constexpr int kWordStart = 2;
    const wchar_t letter = line.Mid(kWordStart, wordEnd - kWordStart).Trim(L"\n\r\t ").GetAsWide()[0];
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

} // namespace

std::unique_ptr<SymbolElement> SymbolElement::Parse(const EString& line)
{
    const int blank = line.Find(" ");
    const int wordEnd = blank < 0 ? line.GetLength() : blank;
    // The reader only views this string, so it has to stay a named local that lives until the
    // element is built.
    const std::string parameters = line.Mid(wordEnd).GetAsUTF8();
    ParameterReader values(parameters);

    switch (KindLetter(line, wordEnd)) {
    case L'L':
        return std::make_unique<SymbolLineElement>(values);
    case L'C':
        return std::make_unique<SymbolCircleElement>(values);
    case L'A':
        return std::make_unique<SymbolArcElement>(values, /*filled=*/false, /*chord=*/false);
    case L'F':
        return std::make_unique<SymbolArcElement>(values, /*filled=*/true, /*chord=*/false);
    case L'S':
        return std::make_unique<SymbolArcElement>(values, /*filled=*/true, /*chord=*/true);
    case L'P':
        return std::make_unique<SymbolTriangleElement>(values);
    case L'T':
        return std::make_unique<SymbolTextElement>(values);
    default:
        return nullptr;
    }
}
