#include "drawing2d/text/text_entities.h"

#include "addin/core/option_text.h"
#include "addin/core/scope_exit.h"
#include "drawing2d/text/notes_area.h"
#include "drawing2d/text/text_runs.h"
#include "drawing2d/text/text_state.h"
#include "platform/foundation/format.h"

#include <cmath>
#include <numeric>

namespace {

// A record's transform counts only in 3D.
const mgXform_c* PlaneOf(const std::optional<mgXform_c>& transform)
{
    return g_textState.is3DText && transform ? &*transform : nullptr;
}

// From the text's own axes to those of the 2D model.
mgXform_c OrientationOf(double angle, const mgXform_c* plane)
{
    return mg_RotateXform(angle, mgUnitVector_c::zAxis()) *
           (plane ? *plane : g_textState.transform.inverse());
}

double SumOfAdvances(const TextRecord& record)
{
    const auto advances =
        std::span(record.advances).first(std::min(record.advances.size(), record.text.size()));
    return std::accumulate(advances.begin(), advances.end(), 0.0);
}

bool StandsBetweenAsterisks(const CString& text)
{
    return text.size() > 1 && text.starts_with(L'*') && text.ends_with(L'*');
}

void SetOffsetOptions(const mgVector_c& offset)
{
    SetOptionText(LoadEString("xOff=%lf", offset.x));
    SetOptionText(LoadEString("yOff=%lf", offset.y));
    SetOptionText(LoadEString("zOff=%lf", offset.z));
}

// The text of a notes area is placed in 3D like any other, but its font is a 2D one.
TextAttributes EntityFont(double scale, bool inNotesArea)
{
    const ScopedValue is3DText(g_textState.is3DText, g_textState.is3DText && !inNotesArea);
    return g_textState.FontAttributes(scale);
}

} // namespace

void DrawTextEntity(TextRecord& record, bool fromViewBucket, bool notesOn, SceneKey segment)
{
    // The position is the bottom of the text, this many heights below its baseline.
    constexpr double kDescent = 0.29;

    DropStrayDepth(record.position);
    if (fromViewBucket)
        record.position.z = 0;
    const mgXform_c* plane = PlaneOf(record.transform);
    mgVector_c offset =
        mgVector_c{0, g_textState.height * kDescent * record.scale, 0} * OrientationOf(record.angle, plane);
    if (fromViewBucket && notesOn)
        offset.set_z(g_textState.depthOffset);

    const bool inNotesArea = IsInNotesArea();
    const TextSegmentScope scope(EntityFont(record.scale, inNotesArea), segment);
    g_textState.lastTextHeight = record.scale;
    if (StandsBetweenAsterisks(record.text))
        SetOffsetOptions(offset);
    DrawTextString(record.position + offset, record.text, SumOfAdvances(record), record.angle, plane);
}

bool DrawSymbolItem(SymbolItemRecord& record)
{
    // The symbol stands in the middle of a square of the record's size.
    constexpr double kMargin = 0.1;
    constexpr double kFilledShare = 0.8;

    DropStrayDepth(record.position);
    const mgXform_c* plane = PlaneOf(record.transform);
    const double size = std::abs(record.size);
    const mgVector_c offset =
        mgVector_c{size * kMargin, record.size * kMargin, 0} * OrientationOf(record.angle, plane);

    const TextSegmentScope scope(g_textState.FontAttributes(g_textState.lastTextHeight * kFilledShare));
    const SymbolDefinition* symbol = GetSymbolLibrary().FindSymbol(record.categoryName, record.symbolName);
    if (symbol)
        DrawSymbol(record.position + offset, size * kFilledShare, *symbol, record.angle, record.size < 0,
                   plane);
    return symbol != nullptr;
}
