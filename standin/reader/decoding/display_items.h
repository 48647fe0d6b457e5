// Decodes display items, each with the payload that its type names.
#pragma once

#include "platform/reader/display_item.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, uoDisplayItem_c& item);

} // namespace standin
