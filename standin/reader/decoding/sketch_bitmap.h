// Decodes sketch pictures.
#pragma once

#include "platform/reader/sketch_bitmap.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, moSketchBitmap_c& picture);

} // namespace standin
