#include "markup/streams/layout.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/utilities/scene_utilities.h"

namespace {

constexpr int kLastField = -1;

EString NameOf(SceneKey segment)
{
    return Graphics().ParseString(Graphics().ShowSegment(segment), "/", kLastField);
}

} // namespace

std::vector<NamedSegment> Subsegments(SceneKey owner, const char* path)
{
    const SegmentScope scope(owner);
    std::vector<NamedSegment> found;
    if (HoopsUtils::SegmentExists(path)) {
        for (const SceneKey key : FindContents(path, "subsegment"))
            found.push_back({key, NameOf(key)});
    }
    return found;
}

std::vector<NamedSegment> SubsegmentsWith(const EString& word, SceneKey owner, const char* path)
{
    std::vector<NamedSegment> found = Subsegments(owner, path);
    std::erase_if(found, [&](const NamedSegment& segment) { return segment.name.FindNoCase(word) < 0; });
    return found;
}

std::vector<MarkupSheet> FindMarkupSheets(SceneKey model)
{
    std::vector<MarkupSheet> sheets;
    const auto addSheetsOf = [&](SceneKey owner, const EString& ownerPath, const EString& configurationName) {
        for (const NamedSegment& sheet : SubsegmentsWith("sheet", owner))
            sheets.push_back({sheet.key, ownerPath + sheet.name, configurationName});
    };

    const std::vector<NamedSegment> configurations = SubsegmentsWith("config", model);
    if (configurations.empty())
        addSheetsOf(model, "", "");
    for (const auto& [key, name] : configurations) {
        const SegmentScope configuration(key);
        addSheetsOf(key, name + "/", HoopsUtils::GetUserOption(kConfigurationNameOption));
    }
    return sheets;
}
