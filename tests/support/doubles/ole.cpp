// A machine without windows, on which every OLE picture is fully transparent.
#include "tests/support/doubles/ole.h"

#include "markup/ole/rendering.h"
#include "markup/ole/window_timer.h"

#include <algorithm>
#include <limits>

int g_longestRenderedSide = std::numeric_limits<int>::max();

std::optional<Renderings> RenderOnWhiteAndBlack(CRectItem& item, const ImageMapping& mapping)
{
    // An item needs a picture or a presentation; with neither there is nothing to render.
    if (item.picture.empty() && item.presentation.empty())
        return std::nullopt;
    if (std::max(mapping.width, mapping.height) > g_longestRenderedSide)
        return std::nullopt;
    Renderings renderings{{mapping.width, mapping.height}, {mapping.width, mapping.height}};
    // Only the rendering on white is filled. A pixel that shows each background unchanged lets
    // everything through, which is what makes the picture transparent.
    std::ranges::fill(renderings.onWhite.bytes, 0xFF);
    return renderings;
}

// The procedure is dropped and never called, and the tick stands still, so no time passes for the
// code under test.
void StartWindowTimer(WindowHandle, TimerId, std::uint32_t, TimerProcedure) {}
void StopWindowTimer(WindowHandle, TimerId) {}
std::uint32_t CurrentTick() { return 0; }
