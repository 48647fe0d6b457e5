// Shows a document's embedded OLE items in its scene, each as a framed image in a segment "ole%d".
#pragma once

#include "platform/reader/ole_item.h"
#include "platform/viewer/events.h"

#include <span>

class CDispListsDoc;
class HoopsModel;

/// After a read, with the model segment open.
void BuildOleItemImages(const CDispListsDoc& document, HoopsModel& model);

/// Draws a table's items below the open segment, and takes them out of the document's list. An item that an
/// earlier table of the import took is drawn again.
void RenderOleItemsById(std::span<const int> ids, OleItemList& items);

/// At the start and the end of an import.
void ForgetItemsTakenByTables();

/// Refills the segments that items already have. False when the document is not active or has no items.
bool RegenerateOleItemImages(HoopsModel& model, const RenderScale& scale);
