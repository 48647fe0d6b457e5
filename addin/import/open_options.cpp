/*
 * Turns the option string into a map that ignores the case of names, by dropping the blanks
 * outside quotes and then cutting off one setting after another.
 */
#include "addin/import/open_options.h"

#include <algorithm>

namespace {

std::wstring WithoutLooseBlanks(std::wstring_view text)
{
    constexpr std::wstring_view kBlanks = L" \t\n\r";
    std::wstring kept;
    bool inQuotes = false;
    for (const wchar_t character : text) {
        // A closing quote has already switched this off when it is tested, but is kept all the
        // same, as it is no blank.
        inQuotes ^= character == L'"';
        if (inQuotes || kBlanks.find(character) == std::wstring_view::npos)
            kept += character;
    }
    return kept;
}

/// Takes what stands before the separator, or all when there is none. The text goes on after it.
std::wstring_view TakeUntil(std::wstring_view& text, wchar_t separator)
{
    const std::wstring_view taken = text.substr(0, text.find(separator));
    // Drops the separator too; when there is none, the minimum keeps the cut within the text.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

OpenOptions ParseOpenOptions(const EString& text)
{
    OpenOptions options;
    const std::wstring settings = WithoutLooseBlanks(text.GetAsWide());
    for (std::wstring_view rest = settings; !rest.empty();) {
        // With /A:"1"/B:"2" the three cuts take /A, nothing and 1, which leaves /B:"2". Each round
        // uses up at least one character, so malformed text ends the loop as well.
        const EString leadAndName = TakeUntil(rest, L':');
        TakeUntil(rest, L'"');
        options[leadAndName.Mid(1)] = TakeUntil(rest, L'"');
    }
    return options;
}

bool GetOptionInt(const OpenOptions& options, const EString& name, int& value)
{
    const auto found = options.find(name);
    if (found == options.end())
        return false;
    value = found->second.GetAsInt();
    return true;
}

std::optional<bool> WantsEmbeddedData(const EString& options)
{
    int value = 0;
    if (!GetOptionInt(ParseOpenOptions(options), "QXDLImportEmbeddedLumeno", value))
        return std::nullopt;
    return value != 0;
}
