/*
 * Cuts a note into tokens from the front, one for each call, by looking for the next line break or
 * library symbol. Callers repeat NextTextToken until nothing remains.
 */
#include "drawing2d/text/text_tokens.h"

namespace {

TextToken FirstToken(std::wstring_view text)
{
    const SymbolLibrary& library = GetSymbolLibrary();
    // A "<" that starts no known key stays part of the run.
    for (std::size_t at = 0; (at = text.find_first_of(L"<\r", at)) != std::wstring_view::npos; ++at) {
        if (text.substr(at).starts_with(kLineBreak))
            return {TextTokenKind::LineBreak, text.substr(0, at)};

        const std::wstring_view key = library.KeyAtStartOf(text.substr(at));
        if (key.empty())
            continue;
        // The run before a symbol goes first. The symbol follows with the next call.
        if (at > 0)
            return {TextTokenKind::Text, text.substr(0, at)};
        return {TextTokenKind::Symbol, key, library.symbolsByKey.find(key)->second};
    }
    return {TextTokenKind::Text, text};
}

} // namespace

TextToken NextTextToken(std::wstring_view& remaining)
{
    const TextToken token = FirstToken(remaining);
    // "ab\r\ncd" gives "ab" and leaves "cd". Text that is not empty always gets shorter, so a
    // caller's loop ends.
    remaining.remove_prefix(token.text.size() +
                            (token.kind == TextTokenKind::LineBreak ? kLineBreak.size() : 0));
    return token;
}

std::wstring DoublePercentSigns(const EString& text)
{
    std::wstring doubled;
    doubled.reserve(text.GetAsWide().size());
    for (const wchar_t character : text.GetAsWide())
        doubled.append(character == L'%' ? 2 : 1, character);
    return doubled;
}
