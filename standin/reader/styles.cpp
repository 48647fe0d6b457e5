/*
 * Answers questions about line widths, line styles, line fonts and layers. Styles are found by
 * index or by name, and pattern names for them are kept under the style's name. Line fonts come
 * from two places with the same kind of answer: those stored in the manager, and a fixed table of
 * defaults. The lookups that fill an argument leave it untouched when they return false.
 */
#include "platform/reader/styles.h"

#include "platform/foundation/estring.h"

#include <algorithm>
#include <limits>

namespace {

struct DefaultLineFont {
    std::wstring_view typeName;
    const wchar_t* lineStyleName;
    int standardWidth;
};

// In the order of the line-font types.
constexpr DefaultLineFont kDefaultLineFonts[] = {
    {L"Visible", L"CONTINUOUS", 1},      {L"Hidden", L"HIDDEN", 0},         {L"Sketch", L"CONTINUOUS", 0},
    {L"Detail", L"CONTINUOUS", 0},       {L"Section", L"PHANTOM", 2},       {L"Dimensions", L"CONTINUOUS", 0},
    {L"Centerlines", L"CENTER", 0},      {L"Crosshatch", L"CONTINUOUS", 0}, {L"TanVisible", L"PHANTOM", 0},
    {L"DetailBorder", L"CONTINUOUS", 0}, {L"CosmeticThread", L"HIDDEN", 0}, {L"TanHidden", L"HIDDEN", 0},
    {L"ViewArrow", L"CONTINUOUS", 1},    {L"Explodelines", L"CHAIN", 0},    {L"BreakLines", L"CONTINUOUS", 0},
};

} // namespace

qxLineWeights_e utLineWidth_c::getStandardWidth() const { return standardWidth; }
bool utLineWidth_c::isCustomWidth() const { return customPixels.has_value(); }

int utLineWidth_c::getWidthInScreenPixels() const
{
    // A custom width wins. Otherwise the standard width plus one is used, so width 2 gives 3
    // pixels; the largest int is first lowered by one, because adding to it would overflow.
    return customPixels.value_or(std::min(standardWidth, std::numeric_limits<int>::max() - 1) + 1);
}

int moLineStyle_c::getNumSegments() const { return static_cast<int>(segments.size()); }
// Raises std::out_of_range for an index outside the list, as do the lookups by index in
// apLineStyleMgr_c.
double moLineStyle_c::getSegment(int index) const { return segments.at(index); }

int apLineStyleMgr_c::getNumOfLineStyles() const { return static_cast<int>(styles.size()); }
// May give null, since a slot in the list can be empty.
const moLineStyle_c* apLineStyleMgr_c::getLineStyle(int index) const { return styles.at(index).get(); }

// Gives the first style of that name, or -1. Empty slots are passed over but still count, so the
// index fits getLineStyle.
int apLineStyleMgr_c::getLineIndex(const CString& name) const
{
    const auto found =
        std::ranges::find_if(styles, [&](auto& style) { return style && style->name == name; });
    return found == styles.end() ? -1 : static_cast<int>(found - styles.begin());
}

// The index just serves to find the name, and that slot must hold a style. A second call for the
// same name replaces the pattern.
void apLineStyleMgr_c::addHOOPSLineName(int index, const CString& patternName)
{
    m_patternNames[styles.at(index)->name] = patternName;
}

// An empty string means that no pattern was added for the name.
CString apLineStyleMgr_c::getHOOPSLineName(const CString& name) const
{
    const auto found = m_patternNames.find(name);
    return found == m_patternNames.end() ? CString() : found->second;
}

bool uiLineFontMgr_c::getLineFont(std::string_view typeName, uiLFConfig_c& font) const
{
    const auto found = fonts.find(EString(typeName).GetAsWide());
    if (found != fonts.end())
        font = found->second;
    return found != fonts.end();
}

// For "Section" the index is 4, which gives the style PHANTOM and standard width 2.
bool uiLineFontDefaults_c::getLineFont(const CString& typeName, uiLFConfig_c& font) const
{
    const int type = getLineFontTypeIndex(typeName);
    if (type >= 0)
        font = {kDefaultLineFonts[type].lineStyleName, {kDefaultLineFonts[type].standardWidth}};
    return type >= 0;
}

// The position in the table is the type's number, so moving a row changes the result for callers.
// Names must match exactly; an unknown one gives -1.
int uiLineFontDefaults_c::getLineFontTypeIndex(const CString& typeName) const
{
    const auto* found = std::ranges::find(kDefaultLineFonts, typeName, &DefaultLineFont::typeName);
    return found == std::end(kDefaultLineFonts) ? -1 : static_cast<int>(found - kDefaultLineFonts);
}

int uiLayerMgr_c::getLayerCount() const { return static_cast<int>(layers.size()); }

// False covers both a number out of range and a layer without a name.
bool uiLayerMgr_c::getLayerName(int layer, CString& name) const
{
    if (layer < 0 || layer >= getLayerCount())
        return false;
    const std::optional<CString>& stored = layers[layer].name;
    if (stored)
        name = *stored;
    return stored.has_value();
}

bool uiLayerMgr_c::isLayerOn(int layer) const
{
    // A layer that the list does not know counts as on, so with no layers at all, layer 0 is on.
    // The range tests must stand before the indexing.
    return layer < 0 || layer >= getLayerCount() || layers[layer].on;
}
