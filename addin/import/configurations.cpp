/*
 * Decides how many configurations are to be built and puts their names in order.
 */
#include "addin/import/configurations.h"

#include <algorithm>

int ConfigurationCount(const CDispListsDoc& doc, const EString& fileName)
{
    // Older assemblies hold the display lists of their active configuration only.
    constexpr int kFirstVersionWithAssemblyConfigurations = 10000;
    const int version = doc.versionHistory ? doc.versionHistory->getCurrentVersion() : 0;
    // Without a version history the version is 0, so an assembly then gives 0, as one of version
    // 9999 does; a part's count is read whatever the version.
    if (!doc.partData && version < kFirstVersionWithAssemblyConfigurations)
        return 0;

    int count = 0;
    return doc.GetXBRConfigurationsCount(fileName.GetAsWide(), count) ? std::max(count, 0) : 0;
}

std::vector<CString> OrderedConfigurationNames(const CDispListsDoc& doc)
{
    std::vector<CString> names;
    for (const int index : doc.configOrder) {
        if (const auto found = doc.configNamesByIndex.find(index); found != doc.configNamesByIndex.end())
            names.push_back(found->second);
    }
    return names;
}
