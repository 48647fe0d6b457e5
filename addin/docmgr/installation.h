// What Windows knows of the libraries that are installed. What it cannot tell is empty, false or 0.
#pragma once

#include "platform/foundation/estring.h"

#include <vector>

/// Of the process.
EString ExecutablePath();
/// The library that is registered as the server of a COM class.
EString InProcessServerPath(const EString& progId);
/// The libraries that installers have declared to be shared, whether they are still there or not.
std::vector<EString> SharedLibraryPaths();

bool IsOnDisk(const EString& path);
int MajorFileVersion(const EString& path);
