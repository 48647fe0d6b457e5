// One OLE item in the scene: a mesh that shows its image, and a frame around that.
#pragma once

#include "platform/reader/ole_item.h"
#include "platform/viewer/events.h"

class HoopsModel;

bool IsDrawable(const CRectItem* item);

/// Fills or refills "ole%d" below the open segment. An item that cannot be placed or drawn keeps what it has.
void DrawOleItem(HoopsModel& model, CRectItem* item, int index, const RenderScale& scale = {});

/// Begins an import or a regeneration. Once its images cover dozens of screens, further ones get coarser.
void RenewOlePixelAllowance();
