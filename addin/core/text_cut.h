// Cuts a text to the room that a fixed buffer of the viewer, or of the kit, has for it.
#pragma once

#include "platform/foundation/estring.h"

/// The longest start of the text that takes at most this many UTF-16 units, as the viewer counts them on
/// Windows. A character of two units that does not fit goes whole, so that no half of it is left at the end.
EString CutToUtf16Units(const EString& text, int units);
