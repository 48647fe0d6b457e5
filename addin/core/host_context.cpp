#include "addin/core/host_context.h"

#include <algorithm>

HostContext* g_hostContext = nullptr;

namespace {

ThreadContext* EntryWithId(const HostContext& context, std::int32_t count, std::uint32_t threadId)
{
    const auto index = std::find(context.threadIds, context.threadIds + count, threadId) - context.threadIds;
    return index < count ? context.entries[index] : nullptr;
}

template <class Service>
Service* LookUp(std::uint32_t threadId, Service* (ThreadContext::*get)(), bool alwaysLock)
{
    if (!g_hostContext)
        return nullptr;
    std::unique_lock lock(*g_hostContext->lock, std::defer_lock);
    if (alwaysLock || g_hostContext->lockGraphicsLookup)
        lock.lock();
    ThreadContext* entry = FindThreadContext(g_hostContext, threadId);
    return entry ? (entry->*get)() : nullptr;
}

} // namespace

ThreadContext* FindThreadContext(const HostContext* context, std::uint32_t threadId)
{
    const std::int32_t count = context->count;
    if (count < 1)
        return nullptr;

    ThreadContext* entry = EntryWithId(*context, count, threadId);
    if (!entry) {
        // A thread that the viewer never registered borrows the first thread's services for itself.
        if (threadId != CurrentThreadId())
            return nullptr;
        entry = context->entries[0];
        threadId = context->threadIds[0];
    }
    if (!entry || count < 2)
        return entry;

    const std::uint32_t ownerId = entry->GetThreadId();
    ThreadContext* owner = ownerId == threadId ? nullptr : EntryWithId(*context, count, ownerId);
    return owner ? owner : entry;
}

GraphicsContext* GetThreadGraphics(std::uint32_t threadId)
{
    return LookUp(threadId, &ThreadContext::GetGraphics, /*alwaysLock=*/false);
}

ThreadHostObject* GetThreadHostObject(std::uint32_t threadId)
{
    return LookUp(threadId, &ThreadContext::GetHostObject, /*alwaysLock=*/true);
}

EventDispatcher* GetThreadEventDispatcher(std::uint32_t threadId)
{
    return LookUp(threadId, &ThreadContext::GetEventDispatcher, /*alwaysLock=*/true);
}
