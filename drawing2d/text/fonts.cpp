/*
 * Scales what was measured at kMeasuringSize to the height a text is drawn at, and holds the rules
 * for particular faces and interface languages. MeasureTextExtent splits the text into lines, has
 * them measured, and completes the font record before it uses the record's line spacing. The
 * registry setting and the default font name are kept in static variables once found.
 */
#include "drawing2d/text/fonts.h"

#include "platform/utilities/system.h"

#include <ranges>

namespace {

constexpr double kUnitsToHeights = 1.0 / kMeasuringSize;

// A Windows language id has the language in its low ten bits, and the region above them.
enum class Language { Chinese = 4, Hebrew = 13, Japanese = 17, Korean = 18 };
constexpr int kLanguageBits = 10;
constexpr int kSimplifiedChinese = 2;

// The id 2052 gives 4, which is Chinese, and its region 2052 >> 10 is 2, so UIFontOf picks
// "Simsun". An id of another language gives a value without an enumerator, which is no error.
Language LanguageOf(std::uint16_t id) { return static_cast<Language>(id % (1 << kLanguageBits)); }

std::optional<float> ReadNarrowFaceSetting()
{
    EString value;
    if (!RegistryUtils::GetRegistryValue("Software\\Lumeno\\lm2020\\General",
                                         "ApplyWidthFactorForLevenimFont", value))
        return std::nullopt;
    return value.GetAsFloat();
}

} // namespace

TextSize MeasureTextExtent(FontRecord* font, const EString& text, double height, EString* face)
{
    if (!font)
        return {};

    std::vector<std::wstring_view> lines;
    for (const auto line : std::views::split(text.GetAsWide(), L'\n'))
        lines.emplace_back(line.begin(), line.end());

    const FontMetrics metrics = MeasureFont(*font, lines);
    CompleteFontRecord(*font, metrics, height);
    if (face)
        *face = metrics.face;
    return {metrics.widestLine * height * kUnitsToHeights, height + font->lineSpacing};
}

void CompleteFontRecord(FontRecord& font, const FontMetrics& metrics, double height)
{
    const int aboveBaseline = metrics.ascent - metrics.internalLeading;
    // A double, so that the division below keeps its fraction: 800 above the baseline and 200
    // below give a factor of 0.8.
    const double glyphHeight = aboveBaseline + metrics.descent;
    if (IsSizedInPixels(font))
        font.lineSpacing = (metrics.internalLeading + metrics.externalLeading) * height * kUnitsToHeights;
    else if (metrics.outlineAscent == 0 && glyphHeight != 0)
        font.widthFactor = static_cast<float>(aboveBaseline / glyphHeight);
}

double WidthScaleOf(const FontRecord& font)
{
    if (font.pixelSize != 0 || (font.faceName != L"Levenim MT" && font.faceName != L"ISO-DE"))
        return font.widthFactor;
    // The registry is read once, for the first font that gets here, so a changed setting has no
    // effect until the next start.
    static const std::optional<double> scale = NarrowFaceScale(ReadNarrowFaceSetting());
    return scale.value_or(font.widthFactor);
}

std::optional<double> NarrowFaceScale(std::optional<float> setting)
{
    constexpr double kUsualScale = 0.81;
    // A setting of 0 or less switches the rule off, and 0.5 is taken as it is. A missing one, or
    // one of 1 or more, gives 0.81.
    if (setting && *setting <= 0)
        return std::nullopt;
    return setting && *setting < 1 ? *setting : kUsualScale;
}

EString UIFontOf(std::uint16_t languageId)
{
    switch (LanguageOf(languageId)) {
    case Language::Chinese:
        return languageId >> kLanguageBits == kSimplifiedChinese ? "Simsun" : "pmingliu";
    case Language::Hebrew:
        return "Miriam";
    case Language::Japanese:
        return "MS UI Gothic";
    case Language::Korean:
        return "Batang";
    }
    return {};
}

EString GetDefaultUIFontName()
{
    static EString name;
    if (name.IsEmpty())
        name = UIFontOf(Utils::GetSystemDefaultUILanguge());
    return name;
}

bool IsHebrewInterface() { return LanguageOf(Utils::GetSystemDefaultUILanguge()) == Language::Hebrew; }
