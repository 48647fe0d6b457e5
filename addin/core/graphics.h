// The calling thread's graphics interface, fetched for each call.
#pragma once

#include "platform/graphics/graphics_context.h"

/// Raises CException on a thread that the viewer does not serve.
GraphicsContext& Graphics();
