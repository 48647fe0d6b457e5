#include "addin/core/text_cut.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kHighSurrogates = 0xD800;
constexpr std::uint32_t kLowSurrogates = 0xDC00;
constexpr std::uint32_t kSurrogateMask = ~0x3FFU;
constexpr std::uint32_t kLargestSingleUnit = 0xFFFF;

bool IsAmong(wchar_t unit, std::uint32_t surrogates)
{
    return (static_cast<std::uint32_t>(unit) & kSurrogateMask) == surrogates;
}

} // namespace

EString CutToUtf16Units(const EString& text, int units)
{
    // A wide character is a UTF-16 unit on Windows and a whole character elsewhere; either way a pair counts
    // two units, and a lone surrogate one.
    const std::wstring& wide = text.GetAsWide();
    std::size_t kept = 0;
    for (int used = 0; kept < wide.size();) {
        const bool isPair = IsAmong(wide[kept], kHighSurrogates) && kept + 1 < wide.size() &&
                            IsAmong(wide[kept + 1], kLowSurrogates);
        const bool isWide = static_cast<std::uint32_t>(wide[kept]) > kLargestSingleUnit;
        const int width = isPair || isWide ? 2 : 1;
        if (used + width > units)
            break;
        used += width;
        kept += isPair ? 2 : 1;
    }
    return std::wstring_view(wide).substr(0, kept);
}
