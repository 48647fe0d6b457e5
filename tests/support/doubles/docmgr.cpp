// A machine without the document manager, whose user does not want to install it.
#include "addin/docmgr/exports.h"
#include "addin/docmgr/installation.h"
#include "addin/docmgr/missing_dialog.h"
#include "addin/docmgr/server.h"

EString ExecutablePath() { return {}; }
EString InProcessServerPath(const EString&) { return {}; }
std::vector<EString> SharedLibraryPaths() { return {}; }
bool IsOnDisk(const EString&) { return false; }
int MajorFileVersion(const EString&) { return 0; }

bool ShowDocMgrMissingDialog() { return false; }

DocMgrExports LoadDocMgrExports(const EString&) { return {}; }
std::unique_ptr<DocMgrDocument> DocMgrDocument::Open(const EString&) { return nullptr; }
std::unique_ptr<DocMgrAssemblyReader> DocMgrAssemblyReader::Create() { return nullptr; }
