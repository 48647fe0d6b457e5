// Decodes visual properties and decals.
#pragma once

#include "platform/reader/appearance.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, moVisualProperties_c& properties);
void Decode(const JsonNode& node, DecalRecord& decal);

} // namespace standin
