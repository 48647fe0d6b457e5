// The share that embedded OLE items have in the read of a CAD document. A viewer document without the OLE
// extension has nowhere to keep items, and all of this passes it by.
#pragma once

#include "platform/classlib/collections.h"

class CDispListsDoc;
class EDocument;

/// Before the read: replaces the document's items with those of the file. False when they are damaged.
bool RestoreOleItemData(EDocument& document, const CString& path);

/// After a successful read: keeps a drawing's sheet of each item and the reader's error code, and refreshes.
void CompleteOleItemData(EDocument& document, const CDispListsDoc& read, std::uint32_t errorCode);

/// Writes the items as an archive entry and reads them back, which leaves them as a saved document has them.
void RefreshOleItemData(EDocument& document);
