// Where the CAD product keeps the files that come with it, when it is installed on this machine.
#pragma once

#include "platform/foundation/estring.h"

#include <vector>

/// Found once, when the module is loaded. Empty when there is none.
extern EString g_dataFolder;

/// Searches until it has found one, and gives that from then on.
EString GetCadDataFolder();
/// The folder of the CAD product's registered executable; empty when none is registered.
EString GetCadInstallFolder();

/// The path before its last separator, or all of it when it has none.
EString ParentFolder(const EString& path);
/// The folder of the program that a COM server's command line runs.
EString ServerFolder(const EString& commandLine);
/// Where the data folder may be, the likeliest first. The viewer's place counts only without an installation.
std::vector<EString> DataFolderCandidates(const EString& installFolder, const EString& viewerExecutable);
