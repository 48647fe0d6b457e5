// How OLE items are kept in a CAD document and in an archive.
#include "platform/reader/ole_item.h"

#include "platform/classlib/exceptions.h"
#include "platform/reader/storage.h"
#include "standin/classlib/blocks.h"
#include "standin/reader/decoding/geometry.h"

using namespace standin;

// Owns the items. The lists that restoreOleItems fills and the pointer that ReadCRectItem returns
// refer into it, so they hold good for as long as the document lives.
class COleDocument {
public:
    // Held by pointer, so an item keeps its address while the vector grows.
    std::vector<std::unique_ptr<CRectItem>> items;
};

namespace standin {

void Decode(const JsonNode& node, CRectItem& item)
{
    node.Read("itemNumber", item.itemNumber);
    node.Read("itemType", item.itemType);
    node.Read("drawFlag", item.drawFlag);
    node.Read("usesMetaFile", item.usesMetaFile);
    node.Read("box", item.box);
    node.Read("picture", item.picture);
    node.Read("presentation", item.presentation);
}

} // namespace standin

namespace {

// Stands in the archive where there is no item; ReadCRectItem turns it into a null pointer.
constexpr std::uint32_t kNullMark = 0;
constexpr std::uint32_t kItemMark = 0x54434552; // "RECT"

std::uint32_t ReadNumber(CArchive& archive)
{
    std::uint32_t number = 0;
    archive >> number;
    return number;
}

// Writes the point's bytes as they lie in memory, so the layout of mgPoint_c is part of the
// archive's format, and ReadPoint depends on the same layout.
void WritePoint(CArchive& archive, const mgPoint_c& point)
{
    archive.Write({reinterpret_cast<const std::uint8_t*>(&point), sizeof point});
}

mgPoint_c ReadPoint(CArchive& archive)
{
    mgPoint_c point;
    if (archive.Read({reinterpret_cast<std::uint8_t*>(&point), sizeof point}) != sizeof point)
        throw CArchiveException("the archive ends early");
    return point;
}

// Gives nothing when the file cannot be opened or lacks the stream, which is distinct from a
// stream of no bytes.
std::optional<CByteArray> ReadItemStream(const CString& path)
{
    using enum suFileStorage::Access;
    using enum suFileStorage::Item;
    const std::unique_ptr<suFileStorage> storage = suFileStorage::createStorage(path);
    // The order matters: openItem looks inside the storage opened last, so the stream is sought as
    // Contents/OleItems.
    if (!storage->isOpen() || !storage->openItem(Read, L"Contents", Storage) ||
        !storage->openItem(Read, L"OleItems", Stream))
        return std::nullopt;
    CByteArray bytes(storage->getUncompressedStreamSize());
    bytes.resize(storage->getArchive().Read(bytes));
    return bytes;
}

} // namespace

// The deletion goes through CRectItem into this file, where COleDocument is a complete type and
// its items can be destroyed with it.
void COleDocumentDeleter::operator()(COleDocument* document) const { CRectItem::ClearCOleDocument(document); }

OleDocumentPtr CRectItem::CreateCOleDocument() { return OleDocumentPtr(new COleDocument); }
void CRectItem::ClearCOleDocument(COleDocument* document) { delete document; }
// Forgets the pointers; the items themselves stay with their document.
void CRectItem::ClearCRectItemList(OleItemList& items) { items.clear(); }

const mgBBox_c* CRectItem::getBBox() const { return box.isSet() ? &box : nullptr; }
bool CRectItem::UsesMetaFile() const { return usesMetaFile; }

// The order of the values is the format, and ReadCRectItem takes them back in the same order. The
// flag for the box comes before its points, because an unset box writes none.
void CRectItem::Serialize(CArchive& archive) const
{
    archive << kItemMark << static_cast<std::uint32_t>(itemNumber) << static_cast<std::uint32_t>(itemType)
            << drawFlag << usesMetaFile << box.isSet();
    if (box.isSet()) {
        WritePoint(archive, box.low);
        WritePoint(archive, box.high);
    }
    WriteBlock(archive, picture);
    WriteBlock(archive, presentation);
}

// Gives null for the null mark. Otherwise the archive's document owns the new item and the caller
// just borrows it.
CRectItem* CRectItem::ReadCRectItem(CArchive& archive)
{
    // Both are the caller's duty: a document to own the item, and a moArchiveHelperObject_c or its
    // like to set the schema beforehand.
    if (!archive.document || !archive.objectSchema)
        throw std::logic_error("the archive has no document or no helper");
    const std::uint32_t mark = ReadNumber(archive);
    if (mark == kNullMark)
        return nullptr;
    if (mark != kItemMark)
        throw CArchiveException("an object of another class");

    auto item = std::make_unique<CRectItem>();
    item->itemNumber = static_cast<int>(ReadNumber(archive));
    item->itemType = static_cast<Type>(ReadNumber(archive));
    item->drawFlag = ReadNumber(archive) != 0;
    item->usesMetaFile = ReadNumber(archive) != 0;
    if (ReadNumber(archive) != 0) {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated, and two reads in one call could swap the corners.
        const mgPoint_c low = ReadPoint(archive);
        item->box.set2Points(low, ReadPoint(archive));
    }
    item->picture = ReadBlock(archive);
    item->presentation = ReadBlock(archive);
    // The item joins the document after its last field is read, so an exception on the way frees
    // it and leaves the document as it was.
    return archive.document->items.emplace_back(std::move(item)).get();
}

moArchiveHelperObject_c::moArchiveHelperObject_c(CArchive& archive, std::uint32_t version)
    : m_archive(archive)
{
    m_archive.objectSchema = version;
}

// Leaves the schema empty, not at a value it had before the helper, so ReadCRectItem refuses the
// archive from here on.
moArchiveHelperObject_c::~moArchiveHelperObject_c() { m_archive.objectSchema.reset(); }

// Appends to the list without clearing it. The returned document owns what was appended, so the
// caller must keep it while the list is in use. Without a stream of items, the document is empty
// and the list unchanged.
OleDocumentPtr restoreOleItems(const CString& path, OleItemList& items)
{
    OleDocumentPtr document = CRectItem::CreateCOleDocument();
    if (const std::optional<CByteArray> text = ReadItemStream(path))
        JsonNode::Parse(*text, [&](const JsonNode& top) { top.Read("items", document->items); });

    items.reserve(items.size() + document->items.size());
    for (const auto& item : document->items)
        items.push_back(item.get());
    return document;
}
