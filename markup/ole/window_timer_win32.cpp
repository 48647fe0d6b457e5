#include "markup/ole/window_timer.h"

#include <windows.h>

// To Windows a null window means a timer of the thread, under an id that is not ours to choose.

void StartWindowTimer(HWND window, TimerId id, std::uint32_t milliseconds, TimerProcedure procedure)
{
    if (window)
        SetTimer(window, id, milliseconds, procedure);
}

void StopWindowTimer(HWND window, TimerId id)
{
    if (window)
        KillTimer(window, id);
}

std::uint32_t CurrentTick() { return GetTickCount(); }
