#include "addin/core/graphics.h"

#include "addin/core/host_context.h"
#include "platform/classlib/exceptions.h"

GraphicsContext& Graphics()
{
    GraphicsContext* graphics = GetThreadGraphics(CurrentThreadId());
    if (!graphics)
        throw CException("the viewer has no graphics interface for this thread");
    return *graphics;
}
