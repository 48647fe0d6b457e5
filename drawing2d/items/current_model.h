// Where annotations and weld beads go, whichever segment happens to be open when their items arrive.
#pragma once

#include "platform/graphics/types.h"

/// The "2dmodel" segment that Draw2DModel opened last. There is none in a drawing, and none before the first
/// 2D model of a configuration.
inline SceneKey g_current2DModelKey = kNoKey;
