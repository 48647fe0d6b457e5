// The current font and text block, which the text items of a display list hand on to those after them.
#pragma once

#include "drawing2d/style/text_attributes.h"
#include "drawing2d/text/fonts.h"

struct BlockPlacement {
    mgPoint_c origin; ///< Where the block's left edge meets its first baseline.
    TextSize size;
};

/// Lengths are metres. The records belong to the reader's document.
struct TextState {
    /// Null leaves the state without a font, and gives false.
    bool SetFont(FontRecord* record);
    /// Lets go of the records. The 3D flag, the depth offset and the last text height stay.
    void Reset();

    /// What the current font gives text drawn at the scale: nothing without a font.
    TextAttributes FontAttributes(double scale) const;
    /// Sets the open segment's text attributes from the current font, and makes its lines solid.
    void ApplyFont(double scale) const { ApplyFont(FontAttributes(scale)); }
    static void ApplyFont(const TextAttributes& font);
    /// The name of the segment that texts of the current font and block share.
    EString BuildStyleKey() const;

    /// Of a note with its symbols and line breaks. A line height that is not positive stands for the font's.
    TextSize MeasureBlock(const EString& note, double lineHeight, bool recordLines);
    /// Places `text` at the anchor of the current block, which must exist, and records its line widths.
    BlockPlacement ComputeBlockOrigin();

    // These are 0 without a font.
    double WidthOf(const EString& run) const { return MeasureTextExtent(font, run, height).width; }
    double FontAngle() const { return font ? font->angle : 0; }
    double LineSpacing() const { return font ? font->lineSpacing : 0; }

    FontRecord* font = nullptr; ///< Measuring writes to it.
    const TextBlockRecord* textBox = nullptr;
    const HyperlinkRecord* hyperlink = nullptr;
    EString text; ///< That of the current block, wrapped.
    bool is3DText = false;
    double height = 0;
    double lineAdvance = 0;
    mgVector_c xDir; ///< Along the baseline.
    mgVector_c yDir; ///< Up.
    std::vector<double> lineWidths;
    float depthOffset = 0;
    mgXform_c transform;        ///< The placement of the current 2D model.
    double lastTextHeight = -1; ///< The scale of the last text entity, which symbol items follow.
};

inline TextState g_textState;
