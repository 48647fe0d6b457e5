// Delivers events at once, in the order in which the listeners subscribed.
#pragma once

#include "platform/viewer/events.h"

#include <utility>
#include <vector>

namespace standin {

class Dispatcher final : public EventDispatcher {
public:
    void Subscribe(const EventId* id, EventListener* listener) override;
    void Unsubscribe(const EventId* id, EventListener* listener) override;
    void Send(HostEvent* event) override;
    void Fire(HostEvent* event) override;

    /// Fires one of the viewer's own events.
    void Raise(EventId id, const void* sender, const void* payload = nullptr);

    std::vector<std::pair<EventId, EventListener*>> subscriptions;
};

} // namespace standin
