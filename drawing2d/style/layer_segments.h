// The segments that stand for a drawing's layers, which the viewer finds by their names and user options.
#pragma once

#include "platform/foundation/estring.h"

/// Holds whatever belongs to no layer.
constexpr int kDefaultLayer = -1;

EString LayerSegmentName(int layer);
/// Tells the viewer which layer the open segment belongs to, and whether that is on.
void SetLayerOptions(const EString& layerName, bool on);
/// Hides the open segment and all below it, whatever visibility those set for themselves.
void HideWithWhatIsBelow();
