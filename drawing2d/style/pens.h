// What the numbers in a pen record stand for.
#pragma once

#include "platform/reader/item_records.h"

#include <string_view>

enum class PenStyle : int { Unchanged, Continuous, Center, Dashed, Phantom, User, Chain, Stitch, ChainThick };

/// The kinds of line for which a document chooses a line font.
enum class LineFontType : int {
    Visible = 0,
    Hidden = 1,
    Crosshatch = 7,
    TanVisible = 8,
    TanHidden = 11,
    ExplodeLines = 13,
    // These three tell a pen of the style User which pattern it has.
    UserDashed = 32,
    UserPhantom = 33,
    UserCenter = 34,
    None = 99,
};

/// By line-font type. The types past the last name have the empty one.
constexpr std::wstring_view LineFontTypeNames[35] = {
    L"Visible",        L"Hidden",       L"Sketch",        L"Detail",       L"Section",
    L"Dimensions",     L"Centerlines",  L"Crosshatch",    L"TanVisible",   L"DetailBorder",
    L"CosmeticThread", L"TanHidden",    L"ViewArrow",     L"Explodelines", L"BreakLines",
    L"*--SPACER--",    L"*User Dashed", L"*User Phantom", L"*User Center",
};

/// The CAD line style of a pen; empty when it names none.
const wchar_t* LineStyleNameOf(const PenRecord& pen);
