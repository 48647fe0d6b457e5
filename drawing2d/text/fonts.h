// Measures text in the fonts of a document, and knows the fonts that need a rule of their own.
#pragma once

#include "drawing2d/text/font_metrics.h"

#include <optional>

constexpr double kMetresPerPixel = 0.00026458333333333336; ///< At 96 pixels an inch.
/// The height in the record of a font whose size is given in pixels.
constexpr double kHeightInPixels = -1;

/// Such a font has no line spacing of its own: the record holds what was last measured.
inline bool IsSizedInPixels(const FontRecord& font)
{
    return font.height == kHeightInPixels && font.pixelSize != 0;
}

struct TextSize {
    double width = 0;
    double height = 0;
};

/// The width of the text's widest line, and the height of one line with its spacing; zeros without a font.
/// The face, when it is asked for, is the one that Windows chose. Calls CompleteFontRecord.
TextSize MeasureTextExtent(FontRecord* font, const EString& text, double height, EString* face = nullptr);

/// Writes into the record what only measuring can tell: a pixel-sized font's line spacing, or the width
/// factor of a font without an outline ascent.
void CompleteFontRecord(FontRecord& font, const FontMetrics& metrics, double height);

/// The record's width factor, except for two faces that are drawn narrower.
double WidthScaleOf(const FontRecord& font);
/// How narrow those two are by the user's setting; nothing when it switches the rule off.
std::optional<double> NarrowFaceScale(std::optional<float> setting);

/// Empty for most languages.
EString UIFontOf(std::uint16_t languageId);
/// That of the system's language.
EString GetDefaultUIFontName();
bool IsHebrewInterface();
