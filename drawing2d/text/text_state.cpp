/*
 * Turns the current font and text block into what drawing needs: attributes for the viewer, a name
 * for the shared segment, and the point where the first baseline starts. SetFont derives the
 * height, line advance and baseline directions that the measuring and placing code reads, so it
 * has to come first. ComputeBlockOrigin then measures the wrapped text, goes from the anchor to
 * the block's top left corner and from there down to the first baseline.
 */
#include "drawing2d/text/text_state.h"

#include "drawing2d/primitives/vectors.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_tokens.h"
#include "platform/foundation/format.h"
#include "platform/utilities/system.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsAscii(const CString& text)
{
    return std::ranges::all_of(text, [](wchar_t character) { return character <= 127; });
}

// A Hebrew interface brings its own font for the notes that may be in Hebrew.
EString FaceToDraw(const TextState& state)
{
    if (state.textBox && IsHebrewInterface() && !IsAscii(state.textBox->text))
        return GetDefaultUIFontName();
    // The extent itself is of no interest here. The call is made for the face name that it writes.
    EString face;
    MeasureTextExtent(state.font, "X", state.height, &face);
    return face;
}

mgPoint_c TopLeftCorner(const TextState& state, TextSize size)
{
    // The corner is found along the text's own directions, so it holds for rotated text too. A
    // centred block 4 wide and 2 high, not rotated and anchored at (0, 0), has its corner at (-2,
    // 1).
    const mgPoint_c& anchor = state.textBox->anchor;
    const mgVector_c across = state.xDir * size.width;
    const mgVector_c up = state.yDir * size.height;
    switch (state.textBox->anchorKind) {
    case TextAnchor::TopLeft:
        return anchor;
    case TextAnchor::BottomLeft:
        return anchor + up;
    case TextAnchor::Center:
        return anchor - across * 0.5 + up * 0.5;
    case TextAnchor::TopRight:
        return anchor - across;
    case TextAnchor::BottomRight:
        return anchor - across + up;
    case TextAnchor::TopCenter:
        return anchor - across * 0.5;
    }
    return {0, 0, 0};
}

// The part of a line that lies below its baseline.
double Descent(const TextState& state) { return state.height / 3; }

// From the block's top down to its first baseline.
double BaselineDrop(const TextState& state)
{
    using enum TextAnchor;
    const TextBlockRecord& block = *state.textBox;
    const bool hangsFromTop =
        block.anchorKind == TopLeft || block.anchorKind == TopRight || block.anchorKind == TopCenter;
    if (!hangsFromTop && state.height >= 0)
        return state.height;

    // A height of its own is that of the whole block, which its lines share.
    if (state.font && block.lineHeight > 0 && block.lineHeight < 1 &&
        block.lineHeight != state.font->height) {
        // Lines are counted by the breaks left after trimming. Two lines in a block 0.06 high,
        // with text 0.015 high, give 0.06 / 2 - 0.005 = 0.025.
        const auto lineCount = std::ranges::count(EString(state.text).Trim().GetAsWide(), L'\n') + 1;
        return block.lineHeight / static_cast<double>(lineCount) - Descent(state);
    }
    return state.lineAdvance - Descent(state);
}

// Nothing else makes room between the last baseline of such a block and its anchor.
bool NeedsRoomForDescent(const TextState& state)
{
    // A centred block gets no such room, and neither does one with a line spacing or line height
    // of its own.
    const TextBlockRecord& block = *state.textBox;
    return state.LineSpacing() == 0 && block.lineHeight == 0 &&
           (block.anchorKind == TextAnchor::BottomLeft || block.anchorKind == TextAnchor::BottomRight);
}

} // namespace

bool TextState::SetFont(FontRecord* record)
{
    // A null record replaces only the font: the height, line advance and directions keep their
    // values.
    font = record;
    if (!font)
        return false;

    height = font->height == kHeightInPixels ? font->pixelSize * kMetresPerPixel : font->height;
    // Measured at the height just set, so the two lines cannot change places.
    lineAdvance = MeasureTextExtent(font, "X", height).height;
    xDir = NormalizeVector({std::cos(font->angle), std::sin(font->angle), 0});
    // The baseline direction after a quarter turn to the left: (1, 0) gives (0, 1), and (0, 1)
    // gives (-1, 0).
    yDir = {-xDir.y, xDir.x, 0};
    return true;
}

void TextState::Reset()
{
    font = nullptr;
    textBox = nullptr;
    hyperlink = nullptr;
    text = {};
    height = lineAdvance = 0;
    xDir = yDir = {};
    lineWidths.clear();
    transform = {};
}

TextAttributes TextState::FontAttributes(double scale) const
{
    TextAttributes attributes;
    if (font) {
        // The face depends on the current block as well as on the font, so the block has to be set
        // before the attributes are asked for.
        const EString face = FaceToDraw(*this);
        attributes.SetSize(height * scale);
        attributes.SetWidthScale(WidthScaleOf(*font));
        attributes.SetFontName(face, {font->styleFlags}, is3DText);
        attributes.SetAlignment(".");
    }
    return attributes;
}

void TextState::ApplyFont(const TextAttributes& font)
{
    font.Apply();
    SetLineAndEdgePattern("----");
}

EString TextState::BuildStyleKey() const
{
    // Texts with equal keys share a segment, so a value that changes how they are drawn has to be
    // part of the key. The spacing of a font sized in pixels is written as 0 and so does not tell
    // two such fonts apart.
    EString key;
    if (font)
        key += LoadEString(L"s%fps%de%fls%fe%dtl%dwf%flw%ftf%s", font->height, font->pixelSize, font->angle,
                           IsSizedInPixels(*font) ? 0.0 : font->lineSpacing, font->styleFlags, font->tlValue,
                           font->widthFactor, font->wrapWidth, font->faceName);
    if (textBox)
        key += LoadEString(L"h%fa%frp%di%dtibs%dtibw%ftibh%f", textBox->lineHeight, textBox->angle,
                           static_cast<int>(textBox->anchorKind), textBox->flip, textBox->boxMode,
                           textBox->boxWidth, textBox->boxHeight);
    return LoadEString(L"%u", Utils::HashKey(key));
}

TextSize TextState::MeasureBlock(const EString& note, double lineHeight, bool recordLines)
{
    if (recordLines)
        lineWidths.clear();

    TextSize block;
    TextSize line;
    const auto endLine = [&] {
        block = {std::max(block.width, line.width), block.height + line.height};
        if (recordLines)
            lineWidths.push_back(line.width);
        line = {};
    };

    // The tokens are views into this string, so it has to outlive the loop.
    const std::wstring doubled = DoublePercentSigns(note);
    for (std::wstring_view remaining = doubled; !remaining.empty();) {
        const TextToken token = NextTextToken(remaining);
        // A line break's token carries the run before it, whose width has to be added before the
        // line ends. Symbol sizes are relative to the line advance: a width of 1.5 at an advance
        // of 0.02 takes 0.03.
        line.width += token.symbol ? token.symbol->GetSize().width * lineAdvance : WidthOf(token.text);
        line.height = std::max(line.height, lineHeight > 0 ? lineHeight : lineAdvance);
        if (token.kind == TextTokenKind::LineBreak)
            endLine();
    }
    // The last line has no break to end it. An empty note therefore still records one line, of
    // width 0.
    endLine();
    return block;
}

BlockPlacement TextState::ComputeBlockOrigin()
{
    const TextSize size = MeasureBlock(text, textBox->lineHeight, /*recordLines=*/true);
    // With an advance of 0.02 and a height of 0.015, one line anchored at its bottom left has its
    // top at 0.02. The lift of 0.005 and the drop of 0.015 put the baseline 0.01 above the anchor.
    const double lift = NeedsRoomForDescent(*this) ? Descent(*this) : 0;
    return {TopLeftCorner(*this, size) + yDir * (lift - BaselineDrop(*this)), size};
}
