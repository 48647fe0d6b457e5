// Hears some of the viewer's events for as long as it lives.
#pragma once

#include "platform/viewer/events.h"

#include <functional>
#include <span>

class EventCallback final : public EventListener {
public:
    using Handler = std::function<void(const HostEvent&)>;

    /// Subscribes with the calling thread's dispatcher, if it has one. The ids must outlive the callback.
    EventCallback(std::span<const EventId> ids, Handler handler);
    EventCallback(const EventCallback&) = delete;
    EventCallback& operator=(const EventCallback&) = delete;
    ~EventCallback();

    const void* GetIdentity() const override { return this; }
    void Invoke(HostEvent& event) override { m_handler(event); }

private:
    EventDispatcher* m_dispatcher;
    std::span<const EventId> m_ids;
    Handler m_handler;
};
