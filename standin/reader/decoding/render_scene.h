// Decodes lights, and the scene with its floor, walls and environment.
#pragma once

#include "platform/reader/render_scene.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, moLight_c& light);
void Decode(const JsonNode& node, qxScene_c& scene);

} // namespace standin
