#include "model3d/views/view_segment.h"

#include "addin/core/graphics.h"
#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"
#include "platform/viewer/options.h"

namespace {

void SetPlaneOptions(const SectionPlaneRecord& plane)
{
    const mgPoint_c& point = plane.point;
    const mgVector_c& normal = plane.normal;
    SetOptionText(LoadEString("Val_a=%lf", normal.x));
    SetOptionText(LoadEString("Val_b=%lf", normal.y));
    SetOptionText(LoadEString("Val_c=%lf", normal.z));
    SetOptionText(LoadEString("Val_d=%lf", point.y * normal.y + point.x * normal.x + point.z * normal.z));
    SetOptionText(LoadEString("Val_Dir=%d", plane.direction));
}

void SetCapOptions(const SectionPlaneRecord& plane)
{
    SetOptionText(LoadEString("sectRegions=%d", plane.regions));
    SetOptionText(LoadEString("sectioningCap=%d", int{plane.cap}));
    SetOptionText(LoadEString("capcolor=%d", static_cast<int>(plane.capColor)));
}

} // namespace

bool AreViewsWanted(const std::vector<ViewRecord>& views)
{
    return VantixOptions::GetOptions().mbdEnabled && !views.empty();
}

void BuildViewMatrices(const ViewRecord& view)
{
    Graphics().SetModellingMatrix(view.viewXform.getGLData());

    const SegmentScope panAndZoom("pzmatrix");
    Graphics().SetModellingMatrix(view.pzXform.getGLData());
    SetOptionText(view.pzOptions);
}

void BuildSectionPlanes(const ViewRecord& view, SectionDetail detail)
{
    if (view.sectionCount <= 0)
        return;
    if (view.sectionCount > std::ssize(view.sections))
        throw CInvalidArgException("a view with fewer section planes than it counts");

    const SegmentScope planes("SectionPlaneData");
    for (int index = 0; index < view.sectionCount; ++index) {
        const SegmentScope plane(LoadEString("SectionPlaneData_%d", index));
        SetPlaneOptions(view.sections[index]);
        if (detail == SectionDetail::WithCap)
            SetCapOptions(view.sections[index]);
    }
}

void SetShowBits(const std::optional<ShowBits>& bits)
{
    if (!bits)
        return;
    for (const int word : {0, 1})
        SetOptionText(LoadEString("ShowBits%d=%d", word, word < std::ssize(*bits) ? (*bits)[word] : 0));
}
