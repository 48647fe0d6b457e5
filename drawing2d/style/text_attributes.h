// Sets the attributes that the open segment's text is drawn with.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

/// The style flags of a font record.
struct FontStyle {
    bool IsPlain() const { return flags == 0; }
    bool IsItalic() const { return (flags & 1) != 0; }
    bool IsUnderlined() const { return (flags & 2) != 0; }
    bool IsStruckOut() const { return (flags & 4) != 0; }
    bool IsBold() const { return (flags & 8) != 0; }

    std::uint32_t flags = 0;
};

void SegSetTextFontName(const EString& face, FontStyle style, bool is3D);
/// In world units. A size that is not positive sets nothing.
void SegSetTextSize(double size);
void SegSetTextWidthScale(double factor);
void SegSetTextAlignment(const EString& alignment);
void SegScaleUniform(double factor);
