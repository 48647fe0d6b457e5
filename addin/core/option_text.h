// User options that are written in the graphics kit's option syntax: "name=value, name=value".
#pragma once

#include "addin/core/graphics.h"

/// Acts on the open segment. A name from a document could break out of such a text: use SegSetOption for it.
inline void SetOptionText(const EString& text) { Graphics().SetUserOptions(text.GetAsUTF8()); }
