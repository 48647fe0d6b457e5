/*
 * Replaces characters that have a meaning in option texts, and spares parentheses as long as they
 * pair up.
 */
#include "model3d/appearance/image_names.h"

#include <algorithm>

namespace {

bool ParenthesesPairUp(std::wstring_view text)
{
    std::ptrdiff_t depth = 0;
    for (const wchar_t character : text) {
        depth += (character == L'(') - (character == L')');
        // Equal counts are not enough: ")(" closes before it opens.
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

EString SafeImageName(const EString& name)
{
    std::wstring text = name.GetAsWide();
    // "logo (2)" stays as it is, while "logo (2" becomes "logo _2".
    const std::wstring_view syntax = ParenthesesPairUp(text) ? L"'\"`,=" : L"'\"`,=()";
    std::ranges::replace_if(
        text, [&](wchar_t character) { return syntax.find(character) != syntax.npos; }, L'_');
    return text;
}
