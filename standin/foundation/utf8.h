// Converts between UTF-8 and wide text, which is UTF-16 or UTF-32 as wchar_t has it.
// What is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace standin {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

} // namespace standin
