/*
 * Tells whether the open segment belongs to a notes area, by taking the annotation's and the
 * model's paths out of its own path. The id of the annotation's view is then looked up among the
 * notes areas of that model. Those ids are cached by model path, so ForgetNotesAreas has to run
 * before changed views can be noticed.
 */
#include "drawing2d/text/notes_area.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "drawing2d/text/text_state.h"
#include "platform/utilities/scene_utilities.h"

#include <map>
#include <optional>
#include <set>

namespace {

/// By the model's path. Every text and every table asks, and the views are all built before the first does.
std::map<EString, std::set<int>> g_notesAreaIds;

// The paths of the annotation and of the model that a segment lies in; empty when it lies in none.

EString AnnotationPathIn(const EString& path)
{
    // The last "annot" counts: "m/config1/annot7/text" gives "m/config1/annot7".
    const int name = path.ReverseFind("annot");
    if (name < 0)
        return {};
    const int end = path.Find("/", name);
    return end < 0 ? path : path.Left(end);
}

EString ModelPathIn(const EString& path)
{
    // The same path is cut to "m/" and then to "m".
    const EString beforeConfig = path.Left(path.ReverseFind("config"));
    return beforeConfig.Left(beforeConfig.ReverseFind("/"));
}

EString ViewIdOf(const EString& annotationPath)
{
    const SegmentScope annotation(annotationPath);
    return SegGetOption("annot_view_id");
}

std::optional<int> NumberOption(const char* name)
{
    if (!HoopsUtils::UserOptionExists(name))
        return std::nullopt;
    return EString(Graphics().ShowOneUserOption(name)).GetAsInt();
}

std::set<int> FindNotesAreaIds()
{
    std::set<int> ids;
    for (const std::string& path : FindSegments("annotviews/anvw_*")) {
        const SegmentScope view(path);
        // A view that lacks either option is passed over, as an empty optional never equals 1.
        if (const std::optional<int> id = NumberOption("annot_view_id"); id && NumberOption("notesarea") == 1)
            ids.insert(*id);
    }
    return ids;
}

} // namespace

bool HasNotesAreaView(int annotationViewId)
{
    const auto [ids, isNew] = g_notesAreaIds.try_emplace(SegGetPath(0));
    // Testing for a new entry, not for an empty set, keeps a model without notes areas from being
    // searched again for each text.
    if (isNew)
        ids->second = FindNotesAreaIds();
    return ids->second.contains(annotationViewId);
}

void ForgetNotesAreas() { g_notesAreaIds.clear(); }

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
    // The model has to be open here, because its path is the cache key and the search for views
    // starts from the open segment.
    const SegmentScope model(modelPath);
    return HasNotesAreaView(viewId.GetAsInt());
}
