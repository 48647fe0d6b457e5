// Decodes saved views.
#pragma once

#include "platform/reader/views.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, ViewRecord& view);

} // namespace standin
