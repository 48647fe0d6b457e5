#include "platform/reader/tessellation.h"

namespace {

// The entry without a display state serves every state that has none of its own.
const moVisualProperties_c* InState(const VisualPropertiesByDisplayState& properties, int displayState)
{
    auto found = properties.find(displayState);
    if (found == properties.end())
        found = properties.find(kNoDisplayState);
    return found == properties.end() ? nullptr : found->second.get();
}

} // namespace

const moVisualProperties_c* uoTempFaceTessData_c::getFaceVizProp(int displayState) const
{
    return InState(visualProperties, displayState);
}

const moVisualProperties_c* uoTempBodyTessData_c::getBodyVizProp(int displayState) const
{
    return InState(visualProperties, displayState);
}

const moVisualProperties_c* uoTempPartTessData_c::getModelVizProp(int state) const
{
    return InState(visualProperties, state);
}
