// Decodes the display lists as a whole.
#pragma once

#include "platform/reader/document.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, CDispListsDoc& document);

} // namespace standin
