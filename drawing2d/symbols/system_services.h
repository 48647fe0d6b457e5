// What loading the symbol file needs of Windows itself.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/handles.h"

/// A path in the temporary folder at which there is no file; empty when that folder cannot be used.
/// The extension is given without its dot.
EString MakeTempFileName(const EString& extension);

void ShowSystemErrorBox(WindowHandle owner, const EString& text, const EString& caption);
