// Whether another program holds a file: the reader cannot tell that from a damaged file.
#pragma once

#include "platform/foundation/estring.h"

/// True when the file cannot be opened for reading because another program has it open for writing, or
/// shares it with nobody.
bool IsHeldByAnotherProgram(const EString& path);
