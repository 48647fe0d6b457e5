// Tests link the module's code without its entry points, so nothing else loads the satellite module for them.
#include "addin/core/resources.h"
#include "platform/utilities/system.h"

namespace {

[[maybe_unused]] const ModuleHandle kSatellite = g_resourceModule =
    ResourceHandleSetter::LoadResourceDLL("VantixQXDisplayListsRes.dll");

} // namespace
