// Decodes parts and components, with their bodies and faces.
#pragma once

#include "platform/reader/tessellation.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, uoTempPartTessData_c& part);
void Decode(const JsonNode& node, ComponentRecord& component);

} // namespace standin
