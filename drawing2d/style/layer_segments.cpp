/*
 * Names the segments of layers, so that layer 3 gets layer3 and the default layer gets layer-1,
 * and sets the options and visibility that go with them.
 */
#include "drawing2d/style/layer_segments.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/foundation/format.h"

EString LayerSegmentName(int layer) { return LoadEString("layer%d", layer); }

void SetLayerOptions(const EString& layerName, bool on)
{
    const EString state = on ? "on" : "off";
    SegSetOption("layername", layerName);
    SegSetOption("openstate", state);
    SegSetOption("curstate", state);
}

void HideWithWhatIsBelow()
{
    Graphics().SetVisibility("off");
    Graphics().SetRenderingOptions("attribute lock  = visibility");
}
