// The services of one viewer thread. It is made and destroyed on the thread that it serves.
#pragma once

#include "platform/viewer/host_context.h"
#include "standin/graphics/graphics_kit.h"
#include "standin/viewer/dispatcher.h"

namespace standin {

class Thread final : public ThreadContext, public ThreadHostObject {
public:
    Thread(SceneTree& tree, std::uint32_t threadId) : id(threadId), kit(tree) {}

    ThreadHostObject* GetHostObject() override { return this; }
    EventDispatcher* GetEventDispatcher() override { return &dispatcher; }
    GraphicsContext* GetGraphics() override { return &kit; }
    std::uint32_t GetThreadId() override { return id; }

    WindowHandle GetParentWindow() override { return nullptr; }
    HoopsView* GetCurrentView() override { return currentView; }
    bool IsInsideCadInstall() override { return insideCadInstall; }

    std::uint32_t id;
    GraphicsKit kit;
    Dispatcher dispatcher;
    HoopsView* currentView = nullptr;
    bool insideCadInstall = true;
};

} // namespace standin
