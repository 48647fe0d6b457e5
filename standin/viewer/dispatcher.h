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

    std::vector<std::pair<EventId, EventListener*>> subscriptions;
};

} // namespace standin
