/*
 * Keeps one program-wide callbacks pointer, null until set and not owned.
 */
#include "platform/reader/callbacks.h"

namespace {

QXDL_Callbacks* g_callbacks = nullptr;

} // namespace

void SetQXDL_Callbacks(QXDL_Callbacks* callbacks) { g_callbacks = callbacks; }
QXDL_Callbacks* GetQXDL_Callbacks() { return g_callbacks; }
