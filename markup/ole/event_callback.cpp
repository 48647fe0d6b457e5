/*
 * Subscribes a listener to a set of events and unsubscribes it on destruction. The dispatcher is
 * looked up once and kept, so both use the same one.
 */
#include "markup/ole/event_callback.h"

#include "addin/core/host_context.h"

EventCallback::EventCallback(std::span<const EventId> ids, Handler handler)
    : m_dispatcher(GetThreadEventDispatcher(CurrentThreadId())), m_ids(ids), m_handler(std::move(handler))
{
    if (!m_dispatcher)
        return;
    for (const EventId& id : m_ids)
        m_dispatcher->Subscribe(&id, this);
}

EventCallback::~EventCallback()
{
    if (!m_dispatcher)
        return;
    for (const EventId& id : m_ids)
        m_dispatcher->Unsubscribe(&id, this);
}
