#include "model3d/structure/layer_scope.h"

#include "drawing2d/style/layer_attributes.h"

LayerScope::LayerScope(int layerIndex)
{
    LayerAttributes layer;
    GetLayerAttributes(layerIndex, layer);
    m_segmentName = layer.segmentName;
    if (!m_segmentName.IsEmpty())
        m_segment.emplace(m_segmentName);
    if (!layer.name.empty())
        SetLayerOptions(layer.name, layer.on);
}
