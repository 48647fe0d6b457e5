/*
 * Follows the COM registration in the registry from program name to class id to server command
 * line, which gives the installation folder. The first candidate folder that exists on disk is
 * then cached.
 */
#include "model3d/appearance/data_folder.h"

#include "addin/core/registry_win32.h"
#include "platform/foundation/format.h"

#include <algorithm>

namespace {

constexpr int kCadMajorVersion = 28;
constexpr DWORD kLongestViewerPath = 512;

EString g_dataFolderCache;

RegistryKey OpenClassesKey(const EString& path) { return {HKEY_CLASSES_ROOT, path, KEY_QUERY_VALUE}; }

// Asked in wide characters, because a folder's name need not fit the system's code page.
bool FolderExists(const EString& path)
{
    const DWORD attributes = GetFileAttributesW(path.GetAsWide().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

EString ViewerExecutable()
{
    std::wstring path(kLongestViewerPath, L'\0');
    // The call returns the number of characters written, so a failure, which returns 0, leaves an
    // empty path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestViewerPath));
    return path;
}

} // namespace

// Must stay below g_dataFolderCache: variables in one file are initialised from top to bottom, and
// this call already reads and writes the cache.
EString g_dataFolder = GetCadDataFolder();

EString GetCadInstallFolder()
{
    EString classKey = LoadEString("QrxCad.Application.%d\\CLSID", kCadMajorVersion);
    if (!OpenClassesKey(classKey).IsOpen())
        classKey = "QrxCad.Application\\CLSID";

    const std::optional<EString> classId = OpenClassesKey(classKey).GetText("");
    if (!classId)
        return {};
    const std::optional<EString> server =
        OpenClassesKey("CLSID\\" + *classId + "\\LocalServer32").GetText("");
    return server ? ServerFolder(*server) : EString();
}

EString GetCadDataFolder()
{
    // An empty cache stands for "not found yet", so a failed search is repeated on the next call.
    if (g_dataFolderCache.IsEmpty()) {
        const std::vector<EString> candidates =
            DataFolderCandidates(GetCadInstallFolder(), ViewerExecutable());
        if (const auto found = std::ranges::find_if(candidates, FolderExists); found != candidates.end())
            g_dataFolderCache = *found;
    }
    return g_dataFolderCache;
}
