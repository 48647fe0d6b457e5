// What can be set of the double of the machine's installed libraries.
#pragma once

#include "platform/foundation/estring.h"

#include <map>

/// The libraries that installers have declared to be shared, each on disk with its major file version. None
/// at first.
extern std::map<EString, int> g_sharedLibraries;
