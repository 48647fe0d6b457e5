// Draws one run of text or one symbol in the current font, which is what every kind of text comes down to.
#pragma once

#include "addin/core/segments.h"
#include "drawing2d/style/text_attributes.h"
#include "drawing2d/symbols/symbol_library.h"

#include <optional>

/// Keeps open the segment that text goes into: one for its font below that of its style, which texts drawn
/// alike share, and the current hyperlink's below that. Sets the font there.
class [[nodiscard]] TextSegmentScope {
public:
    /// The segment of the key takes the place of the style's.
    explicit TextSegmentScope(const TextAttributes& font, SceneKey key = kNoKey);

private:
    SegmentScope m_style;
    SegmentScope m_font;
    std::optional<SegmentScope> m_hyperlink;
};

/// Text that lies absurdly far out of its plane is meant to lie in it.
void DropStrayDepth(mgPoint_c& point);

// `xform` turns 3D text into its own plane. Without one, the text undoes the 2D model's placement.

/// A width that is not positive is measured.
void DrawTextString(const mgPoint_c& pen, const EString& text, double width, double angle,
                    const mgXform_c* xform);
/// Only 3D symbols are turned by `angle`. Those in 2D, and those whose angle is 0, follow the font.
void DrawSymbol(const mgPoint_c& pen, double height, const SymbolDefinition& symbol, double angle, bool flip,
                const mgXform_c* xform);
