// The viewer's events, and the dispatcher that delivers them to the listeners of one thread.
#pragma once

#include <cstdint>

using EventId = std::int32_t;

/// What every event begins with.
class HostEvent {
public:
    HostEvent(const EventId* id, void* data);
    virtual ~HostEvent() = default;

    virtual const EventId* GetEventId() const;
    virtual void* GetEventData() const;

private:
    const EventId* m_id;
    void* m_data;
};

/// An event that the viewer itself raises.
class ViewerEvent : public HostEvent {
public:
    using HostEvent::HostEvent;

    const void* sender = nullptr; ///< An EDocument or a HoopsView, as the event has it.
    const void* payload = nullptr;
};

class EventListener {
public:
    virtual const void* GetIdentity() const = 0;
    virtual void Invoke(HostEvent& event) = 0;

protected:
    ~EventListener() = default;
};

class EventDispatcher {
public:
    virtual void Subscribe(const EventId* id, EventListener* listener) = 0;
    virtual void Unsubscribe(const EventId* id, EventListener* listener) = 0;
    virtual void Send(HostEvent* event) = 0;
    virtual void Fire(HostEvent* event) = 0;

protected:
    ~EventDispatcher() = default;
};
