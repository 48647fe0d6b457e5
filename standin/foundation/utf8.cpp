#include "standin/foundation/utf8.h"

#include <algorithm>
#include <bit>

namespace standin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// By the length of a sequence, the lowest code point that needs so many bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsAscii(const auto& text)
{
    return std::ranges::all_of(text,
                               [](auto unit) { return static_cast<char32_t>(unit) < kLowestOfLength[2]; });
}

bool IsAmong(char32_t unit, char32_t surrogates) { return (unit & ~0x3FFU) == surrogates; }

bool IsScalar(char32_t code)
{
    return code <= kLastCodePoint && !IsAmong(code, kHighSurrogates) && !IsAmong(code, kLowSurrogates);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = lead & 0xFFU >> (length + 1);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code >= kLowestOfLength[length] && IsScalar(code) ? code : kReplacement;
}

char32_t TakeCodePoint(std::wstring_view& text)
{
    auto code = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    if (IsAmong(code, kHighSurrogates) && !text.empty() && IsAmong(text.front(), kLowSurrogates)) {
        code = kFirstOfTwoUnits + ((code - kHighSurrogates) << 10) + (text.front() - kLowSurrogates);
        text.remove_prefix(1);
    }
    return IsScalar(code) ? code : kReplacement;
}

} // namespace

std::wstring FromUtf8(std::string_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};

    std::wstring wide;
    wide.reserve(text.size());
    while (!text.empty()) {
        char32_t code = TakeCodePoint(text);
        if (sizeof(wchar_t) == 2 && code >= kFirstOfTwoUnits) {
            wide.push_back(static_cast<wchar_t>(kHighSurrogates + ((code - kFirstOfTwoUnits) >> 10)));
            code = kLowSurrogates + (code & 0x3FF);
        }
        wide.push_back(static_cast<wchar_t>(code));
    }
    return wide;
}

std::string ToUtf8(std::wstring_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};

    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        int length = 1;
        while (length < 4 && code >= kLowestOfLength[length + 1])
            ++length;
        const unsigned lengthMark = length == 1 ? 0 : 0xFF00U >> length;
        bytes.push_back(static_cast<char>(lengthMark | code >> 6 * (length - 1)));
        for (int rest = length - 2; rest >= 0; --rest)
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 * rest & 0x3F)));
    }
    return bytes;
}

} // namespace standin
