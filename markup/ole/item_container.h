// The one way to a viewer document's embedded OLE items.
#pragma once

#include "platform/reader/ole_item.h"

class EArchiveHandler;
class EDocument;

/// 'EOLE', the id of the application's, the documents' and the views' extensions alike.
constexpr std::uint32_t kOleExtensionId = 0x454F4C45;

class OleItemContainer {
public:
    virtual ~OleItemContainer() = default;

    virtual bool IsLoaded() const = 0;
    /// Whether the document's view is the active one.
    virtual bool IsActive() const = 0;
    virtual bool IsSuppressed() const = 0;
    virtual std::uint32_t GetReadErrorCode() const = 0;
    virtual void SetReadErrorCode(std::uint32_t code) = 0;

    virtual OleItemList& GetOleItems() = 0;
    /// For a drawing, the sheet index of each item.
    virtual CUIntArray& GetOleItemSheets() = 0;
    /// Null until the extension is initialised.
    virtual EArchiveHandler* GetArchiveHandler() = 0;

    /// Takes the document that holds the items of the list.
    virtual void SetOleDocument(OleDocumentPtr document) = 0;
    /// Releases the document and its items, which therefore leave the list.
    virtual void ClearOleDocument() = 0;
};

/// Null for a document without the extension.
OleItemContainer* GetOleItemContainer(EDocument& document);
