// Finds the viewer's services for a thread. They are looked up for each use, and never kept.
#pragma once

#include "addin/core/thread_id.h"
#include "platform/viewer/host_context.h"

/// Null until VantixInitAddIn has stored the viewer's context.
extern HostContext* g_hostContext;

/// The entry that serves the thread, or null. The caller holds the context's lock.
ThreadContext* FindThreadContext(const HostContext* context, std::uint32_t threadId);

// Null when no entry serves the thread, or no context is stored.
GraphicsContext* GetThreadGraphics(std::uint32_t threadId);
ThreadHostObject* GetThreadHostObject(std::uint32_t threadId);
EventDispatcher* GetThreadEventDispatcher(std::uint32_t threadId);
