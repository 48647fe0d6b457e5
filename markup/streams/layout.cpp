/*
 * Lists the sheets below the model segment, each with the path and configuration name that markup
 * needs to find its way back.
 */
#include "markup/streams/layout.h"

#include "addin/core/segments.h"
#include "platform/utilities/scene_utilities.h"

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
        // Must be open while the option is read. With config0 and sheet0 the path becomes
        // config0/sheet0.
        const SegmentScope configuration(key);
        addSheetsOf(key, name + "/", HoopsUtils::GetUserOption(kConfigurationNameOption));
    }
    return sheets;
}
