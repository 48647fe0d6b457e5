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

void SegSetTextFontName(const EString& face, FontStyle style, bool is3D)
{
    std::string name = FontUtils::GetEnglishFontName(face).GetAsUTF8();
    if (!style.IsPlain() || (!is3D && !IsStrokeFont(face)))
        name += VectorFontSuffix(style);
    Graphics().SetTextFont("name=" + name);
    Graphics().SetTextFont(is3D ? "transforms" : "no transforms");
}

void SegSetTextSize(double size)
{
    if (size > 0) {
        Graphics().SetTextFont("size tolerance=0 pt");
        Graphics().SetTextFont(LoadEString("size=%lf wsu", size).GetAsUTF8());
    }
}

void SegSetTextWidthScale(double factor)
{
    constexpr double kTolerance = 1e-5;
    if (std::abs(1 - factor) > kTolerance)
        Graphics().SetTextFont(LoadEString("width scale=%lf", factor).GetAsUTF8());
}

void SegSetTextAlignment(const EString& alignment) { Graphics().SetTextAlignment(alignment.GetAsUTF8()); }

void SegScaleUniform(double factor)
{
    const auto single = static_cast<float>(factor);
    Graphics().ScaleObject(single, single, single);
}
