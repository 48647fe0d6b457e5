#include "standin/viewer/dispatcher.h"

#include <algorithm>

HostEvent::HostEvent(const EventId* id, void* data) : m_id(id), m_data(data) {}
const EventId* HostEvent::GetEventId() const { return m_id; }
void* HostEvent::GetEventData() const { return m_data; }

namespace standin {

void Dispatcher::Subscribe(const EventId* id, EventListener* listener)
{
    subscriptions.emplace_back(*id, listener);
}

void Dispatcher::Unsubscribe(const EventId* id, EventListener* listener)
{
    std::erase(subscriptions, std::pair(*id, listener));
}

void Dispatcher::Send(HostEvent* event) { Fire(event); }

void Dispatcher::Fire(HostEvent* event)
{
    // A listener may subscribe and unsubscribe while it is being called.
    const auto atTheStart = subscriptions;
    for (const auto& subscription : atTheStart) {
        if (subscription.first == *event->GetEventId() && std::ranges::count(subscriptions, subscription) > 0)
            subscription.second->Invoke(*event);
    }
}

void Dispatcher::Raise(EventId id, const void* sender, const void* payload)
{
    ViewerEvent event(&id, nullptr);
    event.sender = sender;
    event.payload = payload;
    Fire(&event);
}

} // namespace standin
