// Joins the viewer's strings with literals and numbers.
#pragma once

#include "platform/foundation/estring.h"

inline EString ConcatText(const EString& front, const char* text) { return front + text; }
inline EString ConcatTextFront(const char* text, const EString& back) { return text + back; }
inline EString ConcatWideText(const EString& front, const wchar_t* text) { return front + text; }
inline EString ConcatWideTextFront(const wchar_t* text, const EString& back) { return text + back; }
inline EString ConcatNumber(const EString& front, double number) { return front + EString(number); }
inline bool EStringEqualsLiteral(const EString& text, const char* literal) { return text == literal; }
