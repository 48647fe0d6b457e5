#include "platform/foundation/format.h"

#include "platform/classlib/exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// One conversion, such as "%08lX" or "%.20f".
struct Conversion {
    bool padWithZeros = false;
    std::size_t width = 0;
    int precision = 6;
    wchar_t letter = 0;
};

int TakeNumber(std::wstring_view& format)
{
    constexpr int kLargest = 99;
    int number = 0;
    for (; !format.empty() && format.front() >= L'0' && format.front() <= L'9'; format.remove_prefix(1))
        number = std::min(number * 10 + (format.front() - L'0'), kLargest);
    return number;
}

Conversion TakeConversion(std::wstring_view& format)
{
    Conversion conversion;
    conversion.padWithZeros = format.starts_with(L'0');
    conversion.width = static_cast<std::size_t>(TakeNumber(format));
    if (format.starts_with(L'.')) {
        format.remove_prefix(1);
        conversion.precision = TakeNumber(format);
    }
    while (format.starts_with(L'l'))
        format.remove_prefix(1);
    if (!format.empty()) {
        conversion.letter = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

void Append(std::wstring& result, const Conversion& /*conversion*/, const EString& text)
{
    result += text.GetAsWide();
}

template <class Number>
std::to_chars_result Print(char* first, char* last, const Conversion& conversion, Number number)
{
    if (conversion.letter == L'g')
        return std::to_chars(first, last, static_cast<double>(number), std::chars_format::general,
                             conversion.precision);
    if constexpr (std::is_integral_v<Number>) {
        // As in printf, the letter decides whether the bits are read with a sign.
        if (conversion.letter == L'd' || conversion.letter == L'i')
            return std::to_chars(first, last, static_cast<std::make_signed_t<Number>>(number));
        if (conversion.letter != L'f') {
            const int base = conversion.letter == L'x' || conversion.letter == L'X' ? 16 : 10;
            return std::to_chars(first, last, static_cast<std::make_unsigned_t<Number>>(number), base);
        }
    }
    return std::to_chars(first, last, static_cast<double>(number), std::chars_format::fixed,
                         conversion.precision);
}

template <class Number>
void Append(std::wstring& result, const Conversion& conversion, Number number)
{
    // The largest double has 309 digits before its point, and the precision adds up to 99.
    std::array<char, 416> buffer; // NOLINT(cppcoreguidelines-pro-type-member-init)
    const char* const end = Print(buffer.data(), buffer.data() + buffer.size(), conversion, number).ptr;
    const std::string_view digits(buffer.data(), end);

    if (digits.size() < conversion.width)
        result.append(conversion.width - digits.size(), conversion.padWithZeros ? L'0' : L' ');
    for (const char digit : digits)
        result.push_back(
            static_cast<wchar_t>(conversion.letter == L'X' && digit >= 'a' ? digit - 'a' + 'A' : digit));
}

} // namespace

EString FormatEString(const EString& format, std::initializer_list<EFormatValue> values)
{
    constexpr std::size_t kUsualValueLength = 8;
    std::wstring_view rest = format.GetAsWide();
    std::wstring result;
    result.reserve(rest.size() + values.size() * kUsualValueLength);

    const EFormatValue* next = values.begin();
    for (std::size_t percent = 0; (percent = rest.find(L'%')) != std::wstring_view::npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const Conversion conversion = TakeConversion(rest);
        if (conversion.letter == L'%')
            result.push_back(L'%');
        else if (next != values.end())
            std::visit([&](const auto& value) { Append(result, conversion, value); }, *next++);
        else
            throw CInvalidArgException("a format with more conversions than values");
    }
    result += rest;
    return result;
}
