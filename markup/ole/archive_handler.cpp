/*
 * Saves a document's embedded items and their sheet numbers as one archive entry, and loads them
 * back. Both directions pass through a temporary file, which CArchive reads or writes and the
 * document archive copies as a whole. The entry holds a version, a counted list of items and a
 * counted list of sheets, so WriteEntry and ReadEntry must keep the same order.
 */
#include "markup/ole/archive_handler.h"

#include "markup/ole/item_container.h"
#include "platform/classlib/disk_file.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/file_archive.h"
#include "platform/foundation/temp_file.h"

namespace {

constexpr char kEntryName[] = "OLE";
constexpr std::uint32_t kVersion = 13000;
// An entry of a lower version is read only as far as its items, and its list of sheets stays
// empty.
constexpr std::uint32_t kFirstVersionWithSheets = 4470;

void WriteEntry(CArchive& archive, const OleItemList& items, const CUIntArray& sheets)
{
    archive << kVersion << static_cast<std::uint32_t>(items.size());
    for (const CRectItem* item : items)
        archive.WriteObject(item);
    archive << static_cast<std::uint32_t>(sheets.size());
    for (const std::uint32_t sheet : sheets)
        archive << sheet;
}

std::uint32_t ReadCount(CArchive& archive, std::size_t leastBytesEach)
{
    std::uint32_t count = 0;
    archive >> count;
    const CFile& file = archive.GetFile();
    // Checked before any list is sized, so a damaged count cannot ask for a huge allocation. With
    // 40 bytes left and 4 for each element, at most 10 pass. Dividing avoids the overflow that
    // multiplying the count could bring.
    if (count > (file.GetLength() - file.GetPosition()) / leastBytesEach)
        throw CArchiveException("the OLE entry counts more than it holds");
    return count;
}

void ReadEntry(CArchive& archive, OleItemContainer& container)
{
    std::uint32_t version = 0;
    archive >> version;

    OleDocumentPtr document = CRectItem::CreateCOleDocument();
    // The archive is given the new document before the first item is read.
    archive.document = document.get();
    const moArchiveHelperObject_c helper(archive, version);

    // How an item is stored is the reader's affair, but none takes less than a byte.
    OleItemList items(ReadCount(archive, 1));
    for (CRectItem*& item : items)
        item = CRectItem::ReadCRectItem(archive);

    CUIntArray sheets(version >= kFirstVersionWithSheets ? ReadCount(archive, sizeof(std::uint32_t)) : 0);
    for (std::uint32_t& sheet : sheets)
        archive >> sheet;

    // Reached only when the whole entry has been read. An exception before this leaves the
    // container as empty as Load made it.
    container.SetOleDocument(std::move(document));
    container.GetOleItems() = std::move(items);
    container.GetOleItemSheets() = std::move(sheets);
}

} // namespace

bool OleArchiveHandler::Save(EFileArchive* /*source*/, EFileArchive& target)
{
    OleItemContainer* container = GetOleItemContainer(m_document);
    if (!container)
        return false;

    const ETempFile temporary("txt");
    CDiskFile file(temporary.GetPathAndFile().GetAsWide(), CDiskFile::Mode::Create);
    CArchive entry(file);
    WriteEntry(entry, container->GetOleItems(), container->GetOleItemSheets());
    // Closed before the archive opens the same path to copy it.
    file.Close();
    return target.WriteFileFromDiskFile(kEntryName, temporary);
}

bool OleArchiveHandler::Load(EFileArchive& archive)
{
    OleItemContainer* container = GetOleItemContainer(m_document);
    if (!container)
        return false;
    container->ClearOleDocument();
    // ClearOleDocument leaves the sheets alone, so they are cleared here. Both happen before the
    // entry is looked for, so that old items do not outlast a missing one.
    container->GetOleItemSheets().clear();

    const ETempFile temporary("txt");
    if (!archive.ReadOneFileToDiskFile(kEntryName, temporary))
        return false;
    CDiskFile file(temporary.GetPathAndFile().GetAsWide(), CDiskFile::Mode::Read);
    CArchive entry(file);
    ReadEntry(entry, *container);
    return true;
}

std::uint64_t OleArchiveHandler::GetSize(EFileArchive& archive) const
{
    return archive.GetUnCompressedSizeOfFile(kEntryName);
}

bool OleArchiveHandler::MatchesName(const EString& entry) const
{
    // Case is ignored, so "ole" matches too.
    return entry.CompareNoCase(kEntryName) == 0;
}
