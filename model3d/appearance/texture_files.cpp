/*
 * Looks a file name up in a recursive listing of the texture folder. The listing and the names
 * resolved so far are kept in the document, so later calls for it can skip the disk.
 */
#include "model3d/appearance/texture_files.h"

#include "addin/core/paths.h"
#include "model3d/appearance/data_folder.h"
#include "platform/classlib/file_find.h"
#include "platform/foundation/file.h"

#include <algorithm>

namespace {

// Case is ignored. An empty list of extensions matches nothing here, so CollectFiles tests for one
// first.
bool HasExtension(const EString& path, std::span<const EString> extensions)
{
    const EString own = EFile(path).GetExtension();
    return std::ranges::any_of(extensions,
                               [&](const EString& wanted) { return own.CompareNoCase(wanted) == 0; });
}

} // namespace

EString FindTextureFile(const EString& fileName, bool& resolvedBefore, EDocument& document)
{
    resolvedBefore = false;
    if (g_dataFolder.IsEmpty())
        return {};
    std::vector<EString>& files = document.textureFiles;
    // A listing that found nothing leaves the vector empty, so the next call walks the folder
    // again.
    if (files.empty() && !CollectFiles(g_dataFolder + "\\images\\textures\\", {}, files))
        return {};

    if (const auto known = document.textureFileByName.find(fileName);
        known != document.textureFileByName.end()) {
        resolvedBefore = true;
        return known->second;
    }
    const auto found = std::ranges::find(files, fileName, FileNameOf);
    if (found == files.end())
        return {};
    document.textureFileByName.emplace(fileName, *found);
    return *found;
}

bool CollectFiles(const EString& folder, std::span<const EString> extensions, std::vector<EString>& files)
{
    // The vector may already hold files, so the answer compares sizes. What the recursive calls
    // add counts too.
    const std::size_t countBefore = files.size();
    for (CFileFind entry(folder.GetAsWide()); entry.FindNextFile();) {
        const EString path = entry.GetFilePath();
        if (entry.IsDirectory())
            CollectFiles(path, extensions, files);
        else if (extensions.empty() || HasExtension(path, extensions))
            files.push_back(path);
    }
    return files.size() > countBefore;
}
