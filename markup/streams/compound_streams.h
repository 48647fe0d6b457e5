// The viewer's streams in a document that is a compound file.
#pragma once

#include "markup/streams/blocks.h"
#include "platform/foundation/estring.h"

class EDocument;

/// One stream of "Contents"; empty when it cannot be opened. The file is open while the source lives.
BlockSource OpenCompoundStream(const EString& path, const EString& name);

/// All or nothing: the file changes only when the answer is true.
bool SaveIntoCompoundFile(const EString& path, EDocument& document);
