// Timers on a window, and the clock that they go by.
#pragma once

#include "platform/handles.h"

#include <cstdint>

using TimerId = std::uintptr_t;
using TimerProcedure = void (*)(WindowHandle window, unsigned message, TimerId id, unsigned long time);

// Without a window, these two do nothing.
void StartWindowTimer(WindowHandle window, TimerId id, std::uint32_t milliseconds, TimerProcedure procedure);
void StopWindowTimer(WindowHandle window, TimerId id);

/// Milliseconds. The count wraps round, which the difference of two counts survives.
std::uint32_t CurrentTick();
