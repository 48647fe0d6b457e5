#include "addin/import/line_patterns.h"

#include "addin/core/graphics.h"
#include "addin/core/text.h"
#include "platform/foundation/format.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

constexpr double kWorldUnitsPerStyleUnit = 0.00508;
constexpr double kShortestSegment = 1e-8;
constexpr const char* kParallelLine =
    ", parallel, 1.5 weight, 0.01000 oru dash, blank, 0.01000 oru dash, segmented";
/// Joins a name that another definition holds to its number. No style's own name holds it.
constexpr char kUniqueNameMark = '~';

/// The kit's patterns are global to it and it cannot tell what a name is defined as, so this remembers every
/// name that the module has defined, with its definition, for all documents of the process. Keys are lower
/// case: a name that differs from another only in case names the same pattern.
std::map<std::string, std::string> g_definedPatterns;

bool IsPlain(wchar_t character)
{
    return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z') ||
           (character >= L'0' && character <= L'9') ||
           std::wstring_view(L" -./_").find(character) != CString::npos;
}

EString SegmentText(const EString& separator, double styleUnits)
{
    const double length = std::abs(styleUnits * kWorldUnitsPerStyleUnit);
    const EString size =
        length < kShortestSegment ? separator + "2 px" : ConcatNumber(separator, length) + " wsu";
    return ConcatText(size, styleUnits < 0 ? " blank" : " dash");
}

EString DashesOf(const moLineStyle_c& style)
{
    EString dashes;
    for (int i = 0; i < style.getNumSegments(); ++i)
        dashes += SegmentText(i > 0 ? "," : "", style.getSegment(i));
    return dashes;
}

bool DrawsOnlyTheParallels(const CDispListsDoc& doc)
{
    if (!doc.drawingData || doc.drawingData->sheets.empty())
        return false;
    const SheetData* firstSheet = doc.drawingData->sheets.front().get();
    return firstSheet && firstSheet->parallelLineMode == 0;
}

EString DefinitionOf(const moLineStyle_c& style, const CDispListsDoc& doc)
{
    EString definition = style.parallel && DrawsOnlyTheParallels(doc) ? "blank" : DashesOf(style);
    if (style.parallel)
        definition += kParallelLine;
    if (EStringEqualsLiteral(style.name, "Dashed"))
        definition += ", fit = stretch";
    return definition;
}

std::string KeyOf(std::string name)
{
    std::ranges::transform(name, name.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name;
}

bool HoldsAnother(const std::string& name, const std::string& definition)
{
    const auto held = g_definedPatterns.find(KeyOf(name));
    return held != g_definedPatterns.end() && held->second != definition;
}

// Another document, or another style of this one, may have defined the name differently, and its lines
// would then be drawn with these dashes.
std::string UniqueName(const std::string& name, const std::string& definition)
{
    std::string unique = name;
    for (int number = 1; HoldsAnother(unique, definition); ++number)
        unique = name + kUniqueNameMark + std::to_string(number);
    return unique;
}

} // namespace

void ForgetDefinedLineStyles() { g_definedPatterns.clear(); }

void DefineLineStyles(CDispListsDoc& doc)
{
    apLineStyleMgr_c* styles = doc.lineStyleMgr.get();
    for (int i = 0; styles && i < styles->getNumOfLineStyles(); ++i) {
        const moLineStyle_c* style = styles->getLineStyle(i);
        if (!style)
            continue;
        const EString name = ConcatTextFront(
            "lmn-", std::ranges::all_of(style->name, IsPlain) ? style->name : LoadEString("$%d", i));
        const std::string definition = DefinitionOf(*style, doc).GetAsUTF8();
        const std::string unique = UniqueName(name.GetAsUTF8(), definition);
        Graphics().DefineLineStyle(unique, definition);
        g_definedPatterns[KeyOf(unique)] = definition;
        styles->addHOOPSLineName(i, EString(unique).GetAsWide());
    }
}
