// Attaches the OLE items to the viewer: the application's extension gives one to every document, which gives
// one to every view. The document's keeps the items, and has their images follow the view.
#pragma once

#include "markup/ole/event_callback.h"
#include "markup/ole/item_container.h"
#include "markup/ole/window_timer.h"
#include "platform/viewer/extensions.h"

// Keeps a document's OLE items together with the flags and the error code that go with them, and
// declares the event handlers of the document's extension. One id serves all three extensions, so
// a search of a document's extension list by that id yields the object that also implements
// OleItemContainer. The code that draws reads items and flags through that interface and does not
// need the concrete class. The list holds plain pointers to items of the OLE document kept beside
// it, so that document has to outlive the entries.
class OleAppExtension final : public EI_App_Extension {
public:
    std::uint32_t GetExtensionId() const override { return kOleExtensionId; }
    void DocumentCreated(EDocument& document) override;
};

// Both bases must sit on one object: the extension list finds it as an extension, and
// GetOleItemContainer casts across to the other base.
class OleDocExtension final : public EI_Doc_Extension, public OleItemContainer {
public:
    explicit OleDocExtension(EDocument& document);

    std::uint32_t GetExtensionId() const override { return kOleExtensionId; }
    bool Initialize() override;
    bool Finalize() override;
    void ViewCreated(HoopsView& view) override;

    bool IsLoaded() const override { return m_loaded; }
    bool IsActive() const override { return m_active; }
    bool IsSuppressed() const override { return m_suppressed; }
    std::uint32_t GetReadErrorCode() const override { return m_readErrorCode; }
    void SetReadErrorCode(std::uint32_t code) override { m_readErrorCode = code; }
    OleItemList& GetOleItems() override { return m_items; }
    CUIntArray& GetOleItemSheets() override { return m_itemSheets; }
    EArchiveHandler* GetArchiveHandler() override { return m_archiveHandler.get(); }
    void SetOleDocument(OleDocumentPtr document) override { m_oleDocument = std::move(document); }
    void ClearOleDocument() override;

private:
    static void OleRefreshTimerProc(WindowHandle window, unsigned message, TimerId id, unsigned long time);

    void HandleEvent(const ViewerEvent& event);
    void HandleOwnEvent(const ViewerEvent& event);
    void OnViewRectChanged(const ViewRect& rect);
    // Leaves suppression out; placement tests that flag as well before it allows an image.
    bool IsOnShow() const { return m_active && m_loaded; }
    void RestartRefreshTimer();
    void RegenerateOleItems(bool redraw = false, const RenderScale& scale = {});

    EDocument& m_document;
    OleItemList m_items;
    // Parallel to m_items by position, so the order of the two must agree.
    CUIntArray m_itemSheets;
    // Keeps the items alive, even those that a table has taken out of m_items.
    OleDocumentPtr m_oleDocument;
    std::uint32_t m_readErrorCode = 0;
    bool m_active = false;
    bool m_loaded = false;
    bool m_suppressed = false;
    std::shared_ptr<EArchiveHandler> m_archiveHandler;
    ViewRect m_lastViewRect{};
    EventCallback m_callback; ///< Last, so that no event meets a member that is not there.
};

class OleViewExtension final : public EI_View_Extension {
public:
    std::uint32_t GetExtensionId() const override { return kOleExtensionId; }
    bool Initialize() override;
    bool Finalize() override;

    bool IsInitialized() const { return m_initialized; }
    void SetInitialized(bool initialized) { m_initialized = initialized; }

private:
    bool m_initialized = false;
};
