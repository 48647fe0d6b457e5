// Whether a body or a component can be seen through, so that its back faces must be drawn too.
#pragma once

#include "platform/reader/appearance.h"

inline bool IsTransparent(const moVisualProperties_c* properties)
{
    return properties && properties->material && properties->material->transparency > 0;
}
