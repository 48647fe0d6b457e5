// Decodes line styles, line fonts, widths and layers.
#pragma once

#include "platform/reader/styles.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, utLineWidth_c& width);
void Decode(const JsonNode& node, apLineStyleMgr_c& manager);
void Decode(const JsonNode& node, uiLFConfig_c& font);
void Decode(const JsonNode& node, uiLineFontMgr_c& manager);
void Decode(const JsonNode& node, uiLayerMgr_c& manager);

} // namespace standin
