#include "addin/docmgr/library_search.h"

#include "addin/core/host_context.h"
#include "addin/core/paths.h"
#include "addin/core/text.h"
#include "addin/docmgr/installation.h"
#include "addin/docmgr/missing_dialog.h"

namespace {

constexpr wchar_t kLibraryName[] = L"qxdocumentmgr.dll";
constexpr char kProgId[] = "QxDocumentMgr.QxDMClassFactory";
constexpr int kOldestMajorVersion = 28;

bool IsInsideCadInstall()
{
    ThreadHostObject* host = GetThreadHostObject(CurrentThreadId());
    return host && host->IsInsideCadInstall();
}

EString PathBesideExecutable()
{
    const EString folder = FolderOf(ExecutablePath());
    return folder.IsEmpty() ? EString() : ConcatWideText(folder, kLibraryName);
}

// A path without its folder would be looked for in the current folder, which may be that of the user's
// document, and a library put there would be loaded. Such a path is no path.
EString AbsoluteOrNone(const EString& path) { return IsAbsolutePath(path) ? path : EString(); }

EString PathAmongSharedLibraries()
{
    for (EString& path : SharedLibraryPaths()) {
        if (path.MakeLower().Find(kLibraryName) >= 0 && IsAbsolutePath(path))
            return path;
    }
    return {};
}

EString Search(bool insideCadInstall)
{
    EString path = insideCadInstall ? PathBesideExecutable() : EString();
    if (!IsOnDisk(path))
        path = AbsoluteOrNone(InProcessServerPath(kProgId));
    if (!IsOnDisk(path))
        path = PathAmongSharedLibraries();
    return IsDocMgrTooOld(MajorFileVersion(path)) ? EString() : path;
}

} // namespace

EString FindDocMgrLibrary()
{
    if (g_docMgrPath != kDocMgrNotSearchedYet)
        return g_docMgrPath;

    const bool inside = IsInsideCadInstall();
    EString path = Search(inside);
    while (path.IsEmpty() && !inside && ShowDocMgrMissingDialog())
        path = Search(inside);
    g_docMgrPath = path;
    return path;
}

bool IsDocMgrTooOld(int majorVersion) { return majorVersion < kOldestMajorVersion; }
