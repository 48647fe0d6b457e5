// Decodes buckets of edges, and the sheets and views that hold them.
#pragma once

#include "platform/reader/drawing.h"
#include "standin/reader/json_node.h"

namespace standin {

void Decode(const JsonNode& node, uiViewBucket_c& bucket);
void Decode(const JsonNode& node, BucketObject& entry);
void Decode(const JsonNode& node, SheetData& sheet);
void Decode(const JsonNode& node, CDrwgDisplayLists::uiView_c& view);

} // namespace standin
