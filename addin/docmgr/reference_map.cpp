/*
 * Matches stored paths to found ones by file name alone and moves the entries whose path has
 * changed.
 */
#include "addin/docmgr/reference_map.h"

#include "addin/core/paths.h"

void UpdateReferenceMap(DocMgrDocument& drawing, ReferenceMap& references)
{
    std::map<EString, EString> pathsByFileName;
    for (const EString& path : drawing.ListExternalReferences())
        pathsByFileName[FileNameOf(path)] = path;

    // The loop runs over a copy, because its body adds and erases entries in the map itself.
    for (const auto& [storedPath, data] : ReferenceMap(references)) {
        const auto found = pathsByFileName.find(FileNameOf(storedPath));
        if (found == pathsByFileName.end() || found->second.CompareNoCase(storedPath) == 0)
            continue;
        references[found->second.GetAsWide()] = data;
        references.erase(storedPath);
    }
}
