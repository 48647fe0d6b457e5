/*
 * Gathers font and alignment settings as text, names a segment after them and sets them on it. The
 * setters of TextAttributes only append to m_settings; Key hashes that list and Apply replays it,
 * so the setters have to run before either. The free functions at the end act on the open segment
 * at once.
 */
#include "drawing2d/style/text_attributes.h"

#include "addin/core/graphics.h"
#include "platform/foundation/format.h"
#include "platform/utilities/system.h"

#include <cmath>

namespace {

bool IsStrokeFont(const EString& face) { return face.Find("Simplex") >= 0 || face.Find("TXT") >= 0; }

std::string VectorFontSuffix(FontStyle style)
{
    std::string suffix = "-GDI-VECTOR";
    if (style.IsItalic())
        suffix += "-ITALIC";
    if (style.IsUnderlined())
        suffix += "-UNDERLINE";
    if (style.IsBold())
        suffix += "-BOLD";
    if (style.IsStruckOut())
        suffix += "-STRIKEOUT";
    return suffix;
}

} // namespace

void TextAttributes::SetFontName(const EString& face, FontStyle style, bool is3D)
{
    std::string name = FontUtils::GetEnglishFontName(face).GetAsUTF8();
    // Plain 3D text and plain stroke fonts keep the bare name. Flags of 9, italic and bold, add
    // -GDI-VECTOR-ITALIC-BOLD.
    if (!style.IsPlain() || (!is3D && !IsStrokeFont(face)))
        name += VectorFontSuffix(style);
    m_settings.push_back({false, "name=" + name});
    m_settings.push_back({false, is3D ? "transforms" : "no transforms"});
}

void TextAttributes::SetSize(double size)
{
    if (size > 0) {
        m_settings.push_back({false, "size tolerance=0 pt"});
        m_settings.push_back({false, LoadEString("size=%lf wsu", size).GetAsUTF8()});
    }
}

void TextAttributes::SetWidthScale(double factor)
{
    constexpr double kTolerance = 1e-5;
    // A factor this close to 1 is not recorded, so such a text can share the segment of an
    // unscaled one.
    if (std::abs(1 - factor) > kTolerance)
        m_settings.push_back({false, LoadEString("width scale=%lf", factor).GetAsUTF8()});
}

void TextAttributes::SetAlignment(const EString& alignment)
{
    m_settings.push_back({true, alignment.GetAsUTF8()});
}

EString TextAttributes::Key() const
{
    std::string settings;
    // The prefix tells the two kinds of setting apart, and the line break separates neighbours.
    // Order counts as well, so callers share segments only if they use the setters in the same
    // order.
    for (const auto& [isAlignment, text] : m_settings)
        settings += (isAlignment ? "alignment " : "font ") + text + "\n";
    return LoadEString(L"font%u", Utils::HashKey(settings));
}

void TextAttributes::Apply() const
{
    for (const auto& [isAlignment, text] : m_settings) {
        if (isAlignment)
            Graphics().SetTextAlignment(text);
        else
            Graphics().SetTextFont(text);
    }
}

void SegSetTextAlignment(const EString& alignment) { Graphics().SetTextAlignment(alignment.GetAsUTF8()); }

void SegScaleUniform(double factor)
{
    const auto single = static_cast<float>(factor);
    Graphics().ScaleObject(single, single, single);
}
