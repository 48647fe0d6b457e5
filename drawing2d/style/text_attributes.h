// Sets the attributes that the open segment's text is drawn with.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>
#include <string>
#include <vector>

/// The style flags of a font record.
struct FontStyle {
    bool IsPlain() const { return flags == 0; }
    bool IsItalic() const { return (flags & 1) != 0; }
    bool IsUnderlined() const { return (flags & 2) != 0; }
    bool IsStruckOut() const { return (flags & 4) != 0; }
    bool IsBold() const { return (flags & 8) != 0; }

    std::uint32_t flags = 0;
};

/// The text settings that a segment is to be given, gathered first so that texts that are given the same ones
/// can share a segment, and those given others never do.
class TextAttributes {
public:
    void SetFontName(const EString& face, FontStyle style, bool is3D);
    /// In world units. A size that is not positive sets nothing.
    void SetSize(double size);
    void SetWidthScale(double factor);
    void SetAlignment(const EString& alignment);

    /// A segment name that stands for the settings: equal settings give equal names.
    EString Key() const;
    /// Makes the settings on the open segment, in the order that they were gathered.
    void Apply() const;

private:
    struct Setting {
        bool isAlignment = false;
        std::string text;
    };
    std::vector<Setting> m_settings;
};

void SegSetTextAlignment(const EString& alignment);
void SegScaleUniform(double factor);
