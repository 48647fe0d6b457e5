/*
 * Wraps a note to its width and draws it token by token, moving a pen along each line.
 * DrawTextBlock first puts the block, hyperlink and text into g_textState, because measuring,
 * placing and drawing all read them from there. Wrapping then inserts the line breaks, and
 * DrawLines turns each break into a new line start. The pen works in the text's own directions,
 * xDir along a line and yDir up across the lines.
 */
#include "drawing2d/text/text_blocks.h"

#include "drawing2d/text/text_runs.h"
#include "drawing2d/text/text_state.h"
#include "drawing2d/text/text_tokens.h"

#include <algorithm>

namespace {

// A word ends after its space. The last one ends with the text, and may be empty.
std::vector<std::size_t> WordEnds(std::wstring_view text)
{
    // "a b" gives 2 and 3, "a " gives 2 and 2, and an empty text gives 0, so the list is never
    // empty.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; (at = text.find(L' ', at)) != std::wstring_view::npos;)
        ends.push_back(++at);
    ends.push_back(text.size());
    return ends;
}

// A line takes at least one word. Measuring it anew for each further word would be quadratic, so the search
// doubles its stride until it overshoots.
template <class Predicate>
std::size_t CountWordsThatFit(std::span<const std::size_t> wordEnds, Predicate fitsUpTo)
{
    // If 5 of 10 words fit, the count goes 1, 2, 4 and stops because 8 do not fit. The binary
    // search then tries only words 5 to 7 and adds 1. At a count of 1 nothing is left to search,
    // so a word that is too wide still gets its line. The predicate must not turn true again once
    // it has failed.
    std::size_t count = 1;
    while (2 * count <= wordEnds.size() && fitsUpTo(wordEnds[2 * count - 1]))
        count *= 2;
    const auto undecided = wordEnds.subspan(count, std::min(count - 1, wordEnds.size() - count));
    return count + (std::ranges::partition_point(undecided, fitsUpTo) - undecided.begin());
}

double WrapWidthOf(const TextBlockRecord& block)
{
    constexpr int kWrapInBox = 1;
    const double fontWidth = g_textState.font ? g_textState.font->wrapWidth : 0;
    return fontWidth == 0 && block.boxMode == kWrapInBox ? block.boxWidth : fontWidth;
}

void WrapIfTooWide(const TextBlockRecord& block, EString& text)
{
    // A width of zero, or one too small to mean anything, leaves the text unwrapped.
    constexpr double kNarrowest = 1e-8;
    const double width = WrapWidthOf(block);
    if (width > kNarrowest &&
        width < g_textState.MeasureBlock(text, block.lineHeight, /*recordLines=*/false).width)
        WrapTextBlock(width, block.lineHeight, text);
}

// How much of the room that a line leaves in its block lies to its left.
double IndentShare(TextAnchor anchor)
{
    using enum TextAnchor;
    if (anchor == TopRight || anchor == BottomRight)
        return 1;
    return anchor == Center || anchor == TopCenter ? 0.5 : 0;
}

mgPoint_c StartOfLine(const BlockPlacement& placement, std::size_t line)
{
    const TextState& state = g_textState;
    const double indent =
        (placement.size.width - state.lineWidths[line]) * IndentShare(state.textBox->anchorKind);
    const double drop = (state.LineSpacing() + state.height) * static_cast<double>(line);
    return placement.origin - state.yDir * drop + state.xDir * indent;
}

// Returns how far the pen moves on.
double DrawToken(const TextToken& token, const mgPoint_c& pen)
{
    constexpr double kSymbolPitch = 1.1;
    const TextState& state = g_textState;
    if (token.symbol) {
        DrawSymbol(pen, state.height, *token.symbol, state.textBox->angle, state.textBox->flip != 0, nullptr);
        // The symbol's width is in symbol units and grows with the text height: 1.5 units at a
        // height of 2 advance the pen by 3.3.
        return state.height * token.symbol->GetSize().width * kSymbolPitch;
    }

    const EString run = token.text;
    const double width = state.WidthOf(run);
    DrawTextString(pen, run, width, state.FontAngle(), nullptr);
    return width;
}

void DrawLines()
{
    const BlockPlacement placement = g_textState.ComputeBlockOrigin();
    // The signs are doubled in a local copy, so the state's text keeps single ones. The loop's
    // views point into this copy, which must outlive them.
    const std::wstring text = DoublePercentSigns(g_textState.text);

    std::size_t line = 0;
    mgPoint_c pen = StartOfLine(placement, line);
    for (std::wstring_view remaining = text; !remaining.empty();) {
        const TextToken token = NextTextToken(remaining);
        const double advance = DrawToken(token, pen);
        // A line break drops the pen's position and computes the next start from the block's
        // origin.
        pen = token.kind == TextTokenKind::LineBreak ? StartOfLine(placement, ++line)
                                                     : pen + g_textState.xDir * advance;
    }
}

} // namespace

void DrawTextBlock(TextBlockRecord& block, const HyperlinkRecord* hyperlink)
{
    DropStrayDepth(block.anchor);
    g_textState.textBox = &block;
    g_textState.hyperlink = hyperlink;
    // Wrapping alters the state's text, while the record keeps its own without the added breaks.
    g_textState.text = block.text;
    WrapIfTooWide(block, g_textState.text);

    const TextSegmentScope segment(g_textState.FontAttributes(1));
    DrawLines();
}

void WrapTextBlock(double wrapWidth, double lineHeight, EString& text)
{
    const std::wstring_view original = text.GetAsWide();
    std::size_t lineStart = 0;
    const auto lineUpTo = [&](std::size_t end) { return original.substr(lineStart, end - lineStart); };
    const auto fitsUpTo = [&](std::size_t end) {
        // Written as "not wider", so that a width that is not a number counts as fitting.
        return !(g_textState.MeasureBlock(lineUpTo(end), lineHeight, /*recordLines=*/false).width >
                 wrapWidth);
    };

    std::wstring wrapped;
    const std::vector<std::size_t> wordEnds = WordEnds(original);
    for (std::span<const std::size_t> rest = wordEnds; !rest.empty();) {
        const std::size_t count = CountWordsThatFit(rest, fitsUpTo);
        // Each piece keeps the space at its end, so wrapping only adds characters. If "aa bb "
        // fits, "aa bb cc" becomes "aa bb ", a break and "cc".
        wrapped += lineUpTo(rest[count - 1]);
        lineStart = rest[count - 1];
        rest = rest.subspan(count);
        if (!rest.empty())
            wrapped += kLineBreak;
    }
    // Assigned only at the end, because the original is a view of this text and is read until the
    // last piece is copied.
    text = std::move(wrapped);
}
