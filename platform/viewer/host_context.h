// The viewer's registry of its threads, and the services that each thread has.
#pragma once

#include "platform/classlib/critical_section.h"
#include "platform/handles.h"

#include <cstdint>

class EventDispatcher;
class GraphicsContext;
class HoopsView;

class ThreadHostObject {
public:
    virtual WindowHandle GetParentWindow() = 0;
    virtual HoopsView* GetCurrentView() = 0;
    virtual bool IsInsideCadInstall() = 0;

protected:
    ~ThreadHostObject() = default;
};

class ThreadContext {
public:
    virtual ThreadHostObject* GetHostObject() = 0;
    virtual EventDispatcher* GetEventDispatcher() = 0;
    virtual GraphicsContext* GetGraphics() = 0;
    virtual std::uint32_t GetThreadId() = 0;

protected:
    ~ThreadContext() = default;
};

struct HostContext {
    const std::uint32_t* threadIds = nullptr;
    ThreadContext* const* entries = nullptr; ///< Parallel to the ids. An entry may be null.
    std::int32_t count = 0;
    CCriticalSection* lock = nullptr; ///< Guards the two arrays.
    bool lockGraphicsLookup = false;
};
