// The walk over one list of display items, which is how all 2D content reaches the scene.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/geometry.h"
#include "platform/reader/styles.h"

class HoopsView;

/// Draws the items below the open segment, and resets the drawing style and the text state afterwards.
/// Whatever their order, the same segments are open afterwards as before. False for an empty list, which
/// changes nothing. The managers and the view may be null.
bool DrawDisplayItemList(const DisplayItemList& items, const uiLineFontMgr_c* lineFontMgr,
                         const apLineStyleMgr_c* lineStyleMgr, const mgXform_c& transform,
                         bool fromViewBucket, HoopsView* view);
