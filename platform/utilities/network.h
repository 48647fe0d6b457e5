// The viewer's access to files on the web.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/handles.h"

namespace NetUtils {

/// False for a web address.
bool IsFileLocal(const EString& path);
/// Without credentials, progress reports or limits. Returns when the copy is complete, or has failed.
bool DownloadFile(WindowHandle owner, const EString& localPath, const EString& address);

} // namespace NetUtils
