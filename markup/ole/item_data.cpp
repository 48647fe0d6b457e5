/*
 * Carries the OLE items through the read of a document in two steps. RestoreOleItemData runs first
 * and fills the container from the file; CompleteOleItemData follows and adds what the reader
 * found, then has the items written to a temporary archive and loaded from it again. Each function
 * looks the container up anew, so no state is kept here between the calls.
 */
#include "markup/ole/item_data.h"

#include "markup/ole/item_container.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/file_archive.h"
#include "platform/foundation/temp_file.h"
#include "platform/reader/document.h"
#include "platform/viewer/file_io.h"

bool RestoreOleItemData(EDocument& document, const CString& path)
{
    OleItemContainer* container = GetOleItemContainer(document);
    if (!container)
        return true;
    // Must come before the new document is set, since the list still points to items of the old
    // one.
    container->ClearOleDocument();
    container->GetOleItemSheets().clear();
    try {
        container->SetOleDocument(restoreOleItems(path, container->GetOleItems()));
    } catch (const CException&) {
        return false;
    }
    return true;
}

void CompleteOleItemData(EDocument& document, const CDispListsDoc& read, std::uint32_t errorCode)
{
    OleItemContainer* container = GetOleItemContainer(document);
    if (!container)
        return;
    // A model has no drawing data and keeps the sheet list that RestoreOleItemData emptied.
    if (read.drawingData)
        container->GetOleItemSheets() = read.drawingData->oleItemSheets;
    container->SetReadErrorCode(errorCode);
    RefreshOleItemData(document);
}

void RefreshOleItemData(EDocument& document)
{
    OleItemContainer* container = GetOleItemContainer(document);
    if (!container)
        return;
    if (container->GetOleItems().empty()) {
        container->ClearOleDocument();
        return;
    }
    EArchiveHandler* handler = container->GetArchiveHandler();
    if (!handler)
        return;

    EI_FileIO_Doc* fileSide = EI_FileIO_Doc::Get(document);
    // Declared before the archive, so that it is destroyed after it.
    const ETempFile temporary("txt");
    EFileArchive archive(temporary);
    archive.OpenForWriting();
    const bool saved = handler->Save(fileSide ? fileSide->GetArchive() : nullptr, archive);

    // Loading begins by dropping the items, so it must not start without their copy.
    if (!archive.CloseForWriting() || !saved || !archive.OpenForReading())
        return;
    // The old items are gone by now, so this failure cannot be passed over with a plain return
    // like those above.
    if (!handler->Load(archive))
        throw CFileException("the OLE items cannot be read back");
    archive.CloseForReading();
}
