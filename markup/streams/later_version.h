// Whether a markup or stamps stream that a save is about to replace, empty or remove was written by a later
// version, of this module's record or of the stream toolkit. Both versions come first in a stream, so the
// head of it tells.
#pragma once

#include "markup/streams/blocks.h"

class HoopsView;

/// Only a later version that the head shows plainly counts: the toolkit's own verdict, or a whole record of
/// ours. A damaged head is no reason to keep a stream. Leaves the scene and the viewer's model as they were.
bool IsOfLaterVersion(HoopsView& view, Block head);

/// False, and the save's reason, when the stream whose head this is may not be replaced.
bool MayReplace(HoopsView& view, Block head);
