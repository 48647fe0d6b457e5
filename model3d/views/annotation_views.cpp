#include "model3d/views/annotation_views.h"

#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "model3d/views/view_segment.h"
#include "platform/foundation/format.h"

namespace {

EString NameOf(const ViewRecord& view)
{
    constexpr std::wstring_view kPrefix = L"name=";
    return view.nameText.substr(view.nameText.starts_with(kPrefix) ? kPrefix.size() : 0);
}

void BuildAnnotationView(const ViewRecord& view, int index)
{
    const SegmentScope segment(LoadEString("anvw_%d", index));
    SetOptionText(LoadEString("annot_view_id=%d, visible=%d, current=%d, notesarea=%d", view.annotId,
                              view.visible, view.current, view.notesArea));
    SegSetOption("name", NameOf(view));

    const mgUnitVector_c normal = mgUnitVector_c::zAxis() * view.viewXform.inverse();
    SetOptionText(LoadEString("normalx=%f, normaly=%f, normalz=%f", normal.x, normal.y, normal.z));
    BuildViewMatrices(view);
    BuildSectionPlanes(view, SectionDetail::PlaneOnly);
}

EString VisibilityText(const std::vector<ViewRecord>& views)
{
    EString text = "AnnotIDvsVisibility=";
    for (const ViewRecord& view : views)
        text += LoadEString("%d:%d;", view.annotId, view.visible);
    return text;
}

} // namespace

void BuildAnnotationViews(CDispListsDoc& doc)
{
    if (!AreViewsWanted(doc.annotationViews))
        return;
    const SegmentScope collection("annotviews");
    for (int index = 0; index < std::ssize(doc.annotationViews); ++index)
        BuildAnnotationView(doc.annotationViews[index], index);
    doc.annotVisibilityByConfig[doc.activeConfigName] = VisibilityText(doc.annotationViews).GetAsWide();
    SetShowBits(doc.showBits);
}
