// The viewer's streams in a zip document, which only the reader's storage manager can reach.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/storage.h"

#include <optional>

class EDocument;

/// One stream of "Contents", as far as it could be read; nothing when it could not be opened.
std::optional<CByteArray> ReadZipElement(QXDLSTGOpenManger& manager, const EString& path,
                                         const EString& name);

/// All or nothing: the file changes only when the answer is true.
bool SaveIntoZip(QXDLSTGOpenManger& manager, const EString& path, EDocument& document);
