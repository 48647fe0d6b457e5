/*
 * Lists the subsegments below a path whose own name contains a word or starts with a prefix, in
 * any letter case. Both searches share one walk and differ only in the test.
 */
#include "markup/subsegments.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/utilities/scene_utilities.h"

namespace {

constexpr int kLastField = -1;

std::vector<NamedSegment> Subsegments(SceneKey owner, const char* path, const auto& isWanted)
{
    // Opened first, because a relative path is resolved from the open segment.
    const SegmentScope scope(owner);
    std::vector<NamedSegment> found;
    if (!HoopsUtils::SegmentExists(path))
        return found;
    for (const SceneKey key : FindContents(path, "subsegment")) {
        // Only the last part of the path is tested, so a parent's name cannot match.
        EString name = Graphics().ParseString(Graphics().ShowSegment(key), "/", kLastField);
        if (isWanted(name))
            found.push_back({key, std::move(name)});
    }
    return found;
}

} // namespace

std::vector<NamedSegment> SubsegmentsWith(const EString& word, SceneKey owner, const char* path)
{
    return Subsegments(owner, path, [&](const EString& name) { return name.FindNoCase(word) >= 0; });
}

std::vector<NamedSegment> SubsegmentsStartingWith(const EString& prefix, SceneKey owner, const char* path)
{
    return Subsegments(owner, path, [&](const EString& name) { return name.FindNoCase(prefix) == 0; });
}
