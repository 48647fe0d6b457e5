/*
 * Wraps one read in the steps that must surround it. The callbacks are in place and the OLE item
 * data restored before the reader opens the path, and only a successful read goes on to the
 * document manager's refresh and the completion of the OLE items.
 */
#include "addin/import/reader_session.h"

#include "addin/docmgr/dynamic_items.h"
#include "addin/docmgr/library_search.h"
#include "addin/import/watermarks.h"
#include "markup/ole/item_data.h"
#include "platform/viewer/options.h"

namespace {

void RefreshThroughDocMgr(DisplayListDocument& doc, EDocument& document)
{
    const bool found = !VantixOptions::GetOptions().docMgrLookupDisabled && !FindDocMgrLibrary().IsEmpty();
    if (found && (doc.assemblyData || doc.drawingData))
        AddDeferredRefreshWatermark(document);
    // Whatever the option says: a drawing's lists are not fit to be drawn before this.
    PostLoadDocMgr(doc);
}

} // namespace

QXXDLReader_FileLoadResult ReadDisplayListFile(DisplayListDocument& doc, const EString& path,
                                               EDocument& document, ImportProgress* progress)
{
    using enum QXXDLReader_FileLoadResult;
    doc.callbacks = std::make_unique<ReaderCallbacks>(document, progress);
    if (!RestoreOleItemData(document, path.GetAsWide())) {
        // No read will follow, so the callbacks go at once. After a failed read they stay until
        // doc itself goes.
        doc.callbacks.reset();
        return BadOleItems;
    }

    std::uint32_t errorCode = 0;
    if (const QXXDLReader_FileLoadResult result = doc.ReadFile(path.GetAsWide(), errorCode); result != Ok)
        return result;

    RefreshThroughDocMgr(doc, document);
    CompleteOleItemData(document, doc, errorCode);
    return Ok;
}
