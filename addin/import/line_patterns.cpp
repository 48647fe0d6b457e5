#include "addin/import/line_patterns.h"

#include "addin/core/graphics.h"
#include "addin/core/text.h"
#include "platform/foundation/format.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWorldUnitsPerStyleUnit = 0.00508;
constexpr double kShortestSegment = 1e-8;
constexpr const char* kParallelLine =
    ", parallel, 1.5 weight, 0.01000 oru dash, blank, 0.01000 oru dash, segmented";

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

} // namespace

void DefineLineStyles(CDispListsDoc& doc)
{
    apLineStyleMgr_c* styles = doc.lineStyleMgr.get();
    for (int i = 0; styles && i < styles->getNumOfLineStyles(); ++i) {
        const moLineStyle_c* style = styles->getLineStyle(i);
        if (!style)
            continue;
        const EString name = ConcatTextFront(
            "lmn-", std::ranges::all_of(style->name, IsPlain) ? style->name : LoadEString("$%d", i));
        Graphics().DefineLineStyle(name.GetAsUTF8(), DefinitionOf(*style, doc).GetAsUTF8());
        styles->addHOOPSLineName(i, name.GetAsWide());
    }
}
