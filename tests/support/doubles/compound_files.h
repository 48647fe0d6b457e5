// What can be set of the doubles that look into compound files.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/foundation/estring.h"

#include <map>

/// The streams of "Contents" in each compound file, by the file's path as it is opened. There is no other
/// compound file, whatever a file holds.
extern std::map<EString, std::map<EString, CByteArray>> g_compoundFiles;

/// The stream, or null when the file is no compound file or its "Contents" has no stream of that name.
const CByteArray* FindCompoundStream(const EString& path, const EString& name);
