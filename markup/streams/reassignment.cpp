/*
 * Puts loaded comments and stamps below the configurations that they name. One pass over the scene
 * records what is misplaced, and the changes are then made from that record, so no segment list is
 * walked while it changes. Orphans are deleted first, the rest is moved, and configurations
 * without a view go last, because deleting one takes along whatever still lies below it.
 */
#include "markup/streams/reassignment.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "markup/streams/layout.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/document.h"
#include "platform/viewer/model.h"

#include <map>

namespace {

struct MarkupKind {
    const char* place; // From the configuration segment.
    const char* prefix;
    const char* configurationOption;
};

constexpr MarkupKind kMarkupKinds[] = {
    {"sheet0/sheetreviews", "comment", kCommentConfigurationOption},
    {"sheet0/stamps", "stamp_", "stampConfigName"},
};

struct MisplacedSegment {
    SceneKey key;
    const char* place;
    EString configurationName;
};

struct Reassignment {
    std::map<EString, SceneKey> configurationsByName;
    std::vector<SceneKey> configurationsWithoutView;
    std::vector<MisplacedSegment> misplaced;
};

void GatherMisplacedOfKind(const MarkupKind& kind, SceneKey configuration, const EString& configurationName,
                           std::vector<MisplacedSegment>& misplaced)
{
    for (const NamedSegment& found : SubsegmentsStartingWith(kind.prefix, configuration, kind.place)) {
        const SegmentScope segment(found.key);
        const EString named = HoopsUtils::GetUserOption(kind.configurationOption);
        // Below configuration A, a stamp that names B is recorded, while one that names A or has
        // no such option stays where it is.
        if (HoopsUtils::UserOptionExists(kind.configurationOption) && named != configurationName)
            misplaced.push_back({found.key, kind.place, named});
    }
}

Reassignment GatherMisplacedMarkup(SceneKey model)
{
    Reassignment reassignment;
    for (const NamedSegment& found : SubsegmentsStartingWith("config", model)) {
        const SegmentScope configuration(found.key);
        const EString name = HoopsUtils::GetUserOption(kConfigurationNameOption);
        // A configuration without a name can't be a destination. If two have the same name, the
        // one found later takes the markup.
        if (!name.IsEmpty())
            reassignment.configurationsByName[name] = found.key;
        // Looked up relative to the open configuration, and only noted, since markup below it may
        // still have to move out.
        if (!HoopsUtils::SegmentExists("sheet0/view0"))
            reassignment.configurationsWithoutView.push_back(found.key);
        for (const MarkupKind& kind : kMarkupKinds)
            GatherMisplacedOfKind(kind, found.key, name, reassignment.misplaced);
    }
    return reassignment;
}

// Only what is misplaced can be an orphan. A configuration that has no name keeps its own markup.
void DeleteOrphanMarkup(const Reassignment& reassignment)
{
    for (const MisplacedSegment& segment : reassignment.misplaced) {
        if (!reassignment.configurationsByName.contains(segment.configurationName))
            Graphics().DeleteByKey(segment.key);
    }
}

void MoveMisplacedMarkup(const Reassignment& reassignment)
{
    for (const MisplacedSegment& segment : reassignment.misplaced) {
        const auto named = reassignment.configurationsByName.find(segment.configurationName);
        // DeleteOrphanMarkup has already deleted this segment, so its key must not be used again.
        if (named == reassignment.configurationsByName.end())
            continue;
        const SegmentScope configuration(named->second);
        const SegmentScope place(segment.place);
        // The dot is the segment that the two scopes have opened. If B is config1, a stamp that
        // names B ends up in config1/sheet0/stamps.
        Graphics().MoveByKey(segment.key, ".");
    }
}

} // namespace

void ReassignMarkupToConfigurations(EDocument& document, std::uint32_t markupFound, std::uint32_t stampsFound)
{
    if (markupFound == 0 && stampsFound == 0)
        return;

    const Reassignment reassignment = GatherMisplacedMarkup(document.GetHoopsModel()->GetModelSegmentKey());
    DeleteOrphanMarkup(reassignment);
    MoveMisplacedMarkup(reassignment);
    for (const SceneKey configuration : reassignment.configurationsWithoutView)
        Graphics().DeleteByKey(configuration);
}
