#include "drawing2d/text/notes_area.h"

#include "addin/core/segments.h"
#include "drawing2d/text/text_state.h"
#include "platform/utilities/scene_utilities.h"

#include <algorithm>

namespace {

// The paths of the annotation and of the model that a segment lies in; empty when it lies in none.

EString AnnotationPathIn(const EString& path)
{
    const int name = path.ReverseFind("annot");
    if (name < 0)
        return {};
    const int end = path.Find("/", name);
    return end < 0 ? path : path.Left(end);
}

EString ModelPathIn(const EString& path)
{
    const EString beforeConfig = path.Left(path.ReverseFind("config"));
    return beforeConfig.Left(beforeConfig.ReverseFind("/"));
}

EString ViewIdOf(const EString& annotationPath)
{
    const SegmentScope annotation(annotationPath);
    return SegGetOption("annot_view_id");
}

} // namespace

bool HasNotesAreaView(int annotationViewId)
{
    return std::ranges::any_of(FindSegments("annotviews/anvw_*"), [&](const std::string& path) {
        const SegmentScope view(path);
        return HoopsUtils::UserOptionExists("annot_view_id") &&
               SegGetOption("annot_view_id").GetAsInt() == annotationViewId &&
               SegGetOption("notesarea").GetAsInt() == 1;
    });
}

bool IsInNotesArea()
{
    if (!g_textState.is3DText)
        return false;

    const EString path = SegGetPath(0);
    const EString annotationPath = AnnotationPathIn(path);
    const EString modelPath = ModelPathIn(path);
    if (annotationPath.IsEmpty() || modelPath.IsEmpty())
        return false;

    const EString viewId = ViewIdOf(annotationPath);
    if (viewId.IsEmpty())
        return false;
    const SegmentScope model(modelPath);
    return HasNotesAreaView(viewId.GetAsInt());
}
