// A machine without the document manager unless a test declares one, whose user does not want to install it.
#include "tests/support/doubles/docmgr.h"

#include "addin/docmgr/exports.h"
#include "addin/docmgr/installation.h"
#include "addin/docmgr/missing_dialog.h"
#include "addin/docmgr/server.h"

// Starts empty and is shared by the whole test program, so what one test declares stays until it
// is removed.
std::map<EString, int> g_sharedLibraries;

EString ExecutablePath() { return {}; }
EString InProcessServerPath(const EString&) { return {}; }

std::vector<EString> SharedLibraryPaths()
{
    // The paths come in the order of the map's keys, not in the order in which a test declared
    // them.
    std::vector<EString> paths;
    for (const auto& [path, version] : g_sharedLibraries)
        paths.push_back(path);
    return paths;
}

bool IsOnDisk(const EString& path) { return g_sharedLibraries.contains(path); }
// A path that was not declared has version 0, and the check comes first because at() would throw
// for it.
int MajorFileVersion(const EString& path) { return IsOnDisk(path) ? g_sharedLibraries.at(path) : 0; }

bool ShowDocMgrMissingDialog() { return false; }

// Even a declared library yields no exports, document or reader, so tests can follow the search
// for a library but not its use.
DocMgrExports LoadDocMgrExports(const EString&) { return {}; }
std::unique_ptr<DocMgrDocument> DocMgrDocument::Open(const EString&) { return nullptr; }
std::unique_ptr<DocMgrAssemblyReader> DocMgrAssemblyReader::Create() { return nullptr; }
