// What the drawing view that is being drawn says about one of its layers.
#pragma once

#include "drawing2d/style/layer_segments.h"
#include "platform/reader/styles.h"

struct LayerAttributes {
    int number = kDefaultLayer;
    EString segmentName;
    CString name;
    bool on = true;
    std::uint32_t color = 0;
    utLineWidth_c width;
    int lineStyleIndex = -1;
};

/// False when no view is current or its layer table has no such index. Fills what the view knows and leaves
/// the rest as it is, so outside a drawing view both names stay empty.
bool GetLayerAttributes(int layerIndex, LayerAttributes& attributes);
