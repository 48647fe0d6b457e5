// The OLE objects that are embedded in a CAD document.
#pragma once

#include "platform/classlib/archive.h"
#include "platform/handles.h"
#include "platform/reader/geometry.h"

#include <memory>

class CRectItem;

/// The items belong to their COleDocument, not to the list. An entry may be null.
using OleItemList = CList<CRectItem*>;

struct COleDocumentDeleter {
    void operator()(COleDocument* document) const;
};
using OleDocumentPtr = std::unique_ptr<COleDocument, COleDocumentDeleter>;

/// An embedded object and the box that it fills.
class CRectItem final : public CObject {
public:
    enum class Type : int { Link = 1, Embedded = 2, Static = 3 };

    static OleDocumentPtr CreateCOleDocument();
    /// Releases the document with every item that was made in it, whether or not a list still names it.
    static void ClearCOleDocument(COleDocument* document);
    static void ClearCRectItemList(OleItemList& items);
    /// Reads what CArchive::WriteObject wrote into the archive's document. The archive needs its helper.
    static CRectItem* ReadCRectItem(CArchive& archive);

    void Serialize(CArchive& archive) const override;

    /// Null for an item that has no place.
    const mgBBox_c* getBBox() const;
    bool UsesMetaFile() const;

    // Both draw into the logical rectangle from (0, 0) to (width, height).

    /// Has the object show itself, in its own aspect. False when it cannot.
    bool Draw(DeviceContextHandle context, int width, int height) const;
    /// Leaves `metaFile` null when the item has no picture that can be played.
    void PlayMetaFile(DeviceContextHandle context, int width, int height);

    int itemNumber = 0;
    Type itemType = Type::Embedded;
    bool drawFlag = true;
    bool usesMetaFile = true;
    mgBBox_c box;
    CByteArray picture;      ///< The enhanced metafile that the CAD document keeps of the object.
    CByteArray presentation; ///< The enhanced metafile that the object keeps of itself.
    std::shared_ptr<std::remove_pointer_t<MetaFileHandle>> metaFile;
};

/// Tells the reader's objects, for as long as it lives, in which version an archive was written.
class moArchiveHelperObject_c {
public:
    moArchiveHelperObject_c(CArchive& archive, std::uint32_t version);
    moArchiveHelperObject_c(const moArchiveHelperObject_c&) = delete;
    moArchiveHelperObject_c& operator=(const moArchiveHelperObject_c&) = delete;
    ~moArchiveHelperObject_c();

private:
    CArchive& m_archive;
};

/// Appends the file's items to the list. A file that cannot be opened has none. Damaged items raise
/// CException, and leave the list as it was.
OleDocumentPtr restoreOleItems(const CString& path, OleItemList& items);
