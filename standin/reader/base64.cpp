/*
 * Turns base64 text into bytes, or into nothing if it holds a foreign character.
 */
#include "standin/reader/base64.h"

namespace standin {

std::optional<CByteArray> DecodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;

    CByteArray bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    // Drops the padding. Empty text, or nothing but padding, gives no bytes.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        pending = pending << kBitsPerDigit | static_cast<std::uint32_t>(value);
        pendingBits += kBitsPerDigit;
        // "TWE=" brings 18 bits: two bytes, 0x4D and 0x61, and two bits left over that are
        // dropped.
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

} // namespace standin
