// Decodes points, vectors, transforms and boxes.
#pragma once

#include "platform/reader/geometry.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, mgVector_c& vector);
void Decode(const JsonNode& node, mgPoint_c& point);
void Decode(const JsonNode& node, mgXform_c& transform);
void Decode(const JsonNode& node, mgBBox_c& box);

} // namespace standin
