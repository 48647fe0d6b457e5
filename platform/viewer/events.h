// The viewer's events, and the dispatcher that delivers them to the listeners of one thread.
#pragma once

#include "platform/graphics/types.h"

#include <array>
#include <cstdint>

using EventId = std::int32_t;

/// The events that the viewer raises. The sender is the document, unless another is named.
namespace ViewerEvents {

constexpr EventId kViewActivated = 101; ///< From the view that has become the active one.
constexpr EventId kDocumentClosing = 106;
constexpr EventId kDisplayChanged = 118; ///< From anyone.
constexpr EventId kCameraChanged = 122;
constexpr EventId kDocumentUnloading = 163;
constexpr EventId kViewRectChanged = 164; ///< The payload is a ViewRect.
constexpr EventId kDocumentLoaded = 167;
constexpr EventId kSuppressOleImages = 168;
constexpr EventId kResumeOleImages = 169;
constexpr EventId kRenderAtScale = 270; ///< The payload is a RenderScale.

} // namespace ViewerEvents

using ViewRect = std::array<std::int32_t, 4>;

/// The view for which images are wanted, and what their sizes on its screen are divided by.
struct RenderScale {
    SceneKey key = 0; ///< A segment under the view's camera; 0 is the scene of the current view.
    double horizontalDivisor = 1;
    double verticalDivisor = 1;
};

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
