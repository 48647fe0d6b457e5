/*
 * Translates a pen record into the name of a CAD line style, through a table or, for the style
 * User, through the line-font type.
 */
#include "drawing2d/style/pens.h"

namespace {

const wchar_t* UserLineStyleName(LineFontType type)
{
    switch (type) {
    case LineFontType::UserDashed:
        return L"DASHED";
    case LineFontType::UserPhantom:
        return L"PHANTOM";
    case LineFontType::UserCenter:
        return L"CENTER";
    default:
        return L"";
    }
}

} // namespace

const wchar_t* LineStyleNameOf(const PenRecord& pen)
{
    // By pen style.
    constexpr const wchar_t* kNames[] = {
        L"", L"CONTINUOUS", L"CENTER", L"DASHED", L"PHANTOM", L"", L"CHAIN", L"STITCH", L"CHAIN_THICK",
    };
    // This comes before the table, whose entry 5 is empty: style 5 with line-font type 33 gives
    // PHANTOM.
    if (PenStyle{pen.style} == PenStyle::User)
        return UserLineStyleName(LineFontType{pen.lineFontType});
    return pen.style >= 0 && pen.style < std::ssize(kNames) ? kNames[pen.style] : L"";
}
