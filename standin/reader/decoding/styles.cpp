/*
 * Decodes line styles, line fonts, widths and layers, with a manager for each of the styles, fonts
 * and layers that wraps a single list.
 */
#include "standin/reader/decoding/styles.h"

namespace standin {

void Decode(const JsonNode& node, utLineWidth_c& width)
{
    node.Read("standardWidth", width.standardWidth);
    node.Read("customPixels", width.customPixels);
}

void Decode(const JsonNode& node, moLineStyle_c& style)
{
    node.Read("name", style.name);
    node.Read("segments", style.segments);
    node.Read("parallel", style.parallel);
}

void Decode(const JsonNode& node, apLineStyleMgr_c& manager) { node.Read("styles", manager.styles); }

// Refers to a line style by name. No lookup happens during decoding, so the font and style
// managers may be read in either order.
void Decode(const JsonNode& node, uiLFConfig_c& font)
{
    node.Read("lineStyleName", font.lineStyleName);
    node.Read("width", font.width);
}

void Decode(const JsonNode& node, uiLineFontMgr_c& manager) { node.Read("fonts", manager.fonts); }

void Decode(const JsonNode& node, uiLayerMgr_c::Layer& layer)
{
    node.Read("name", layer.name);
    node.Read("on", layer.on);
}

void Decode(const JsonNode& node, uiLayerMgr_c& manager) { node.Read("layers", manager.layers); }

} // namespace standin
