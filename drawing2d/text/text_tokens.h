// Splits a note into runs of text, the library's symbols and line breaks.
#pragma once

#include "drawing2d/symbols/symbol_library.h"

enum class TextTokenKind { Text, Symbol, LineBreak };

constexpr std::wstring_view kLineBreak = L"\r\n";

struct TextToken {
    TextTokenKind kind = TextTokenKind::Text;
    std::wstring_view text; ///< The run, the symbol's key, or the run before the line break.
    const SymbolDefinition* symbol = nullptr;
};

/// Takes the token off the front of the text.
TextToken NextTextToken(std::wstring_view& remaining);

/// The form in which the text of a note is measured, split and handed to the viewer.
std::wstring DoublePercentSigns(const EString& text);
