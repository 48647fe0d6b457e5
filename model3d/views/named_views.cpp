#include "model3d/views/named_views.h"

#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "addin/core/text_cut.h"
#include "model3d/views/view_segment.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"

#include <utility>

namespace {

// The viewer has room for an option text of this length: the position, "=", and the name in backquotes.
constexpr int kLongestOptionText = 1023;

void SetListedComponent(int position, const EString& name)
{
    const int room = kLongestOptionText - LoadEString("%d=``", position).GetLength();
    SegSetOption(LoadEString("%d", position), CutToUtf16Units(name, room));
}

void BuildSelectiveSection(const ViewRecord& view)
{
    if (view.selectiveCount > std::ssize(view.selectiveNames))
        throw CInvalidArgException("a selective section with fewer components than it counts");

    const SegmentScope segment("SelectiveSectionData");
    SetOptionText(LoadEString("exclude=%d, part=%d", view.selectiveExclude, view.selectivePart));
    SetOptionText(LoadEString("selListSize=%d", view.selectiveCount));
    for (int position = 0; position < view.selectiveCount; ++position)
        SetListedComponent(position, view.selectiveNames[position]);
}

void BuildNamedView(ViewRecord& view, int index)
{
    const SegmentScope segment(LoadEString("nmvw_%d", index));
    SegSetOption("name", view.name);
    BuildViewMatrices(view);
    BuildSectionPlanes(view, SectionDetail::WithCap);
    if (view.sectionCount > 0 && view.selective)
        BuildSelectiveSection(view);
    SetShowBits(std::exchange(view.showBits, std::nullopt));
}

} // namespace

void BuildNamedViews(CDispListsDoc& doc)
{
    if (!AreViewsWanted(doc.namedViews))
        return;
    const SegmentScope collection("namedviews");
    for (int index = 0; index < std::ssize(doc.namedViews); ++index)
        BuildNamedView(doc.namedViews[index], index);
}
