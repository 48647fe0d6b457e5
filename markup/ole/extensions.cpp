/*
 * Keeps the images of a document's embedded items up to date. Each new document gets an
 * OleDocExtension, which listens to the viewer's events. Loading, display changes and suppression
 * remake the images at once, while camera and view changes start a timer that waits until the view
 * is still. Each of these paths ends in RegenerateOleItems. The time of the last restart is shared
 * by all documents.
 */
#include "markup/ole/extensions.h"

#include "addin/core/scope_exit.h"
#include "addin/import/display_list_document.h"
#include "markup/ole/archive_handler.h"
#include "markup/ole/item_images.h"
#include "platform/viewer/application.h"
#include "platform/viewer/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <utility>

using namespace ViewerEvents;

namespace {

// EventCallback keeps a span of this array and subscribes by the address of each element, so it
// must have static storage.
constexpr EventId kSubscribedEvents[] = {
    kDocumentLoaded,  kCameraChanged,     kRenderAtScale,   kViewRectChanged, kDocumentUnloading,
    kDocumentClosing, kSuppressOleImages, kResumeOleImages, kViewActivated,   kDisplayChanged,
};

constexpr TimerId kRefreshTimer = 129;
constexpr std::uint32_t kRefreshPeriodMs = 100;
/// How long a view must have been still before its images are made anew.
constexpr std::uint32_t kQuietTimeMs = 700;

/// When a refresh timer was last restarted, for whichever document.
std::uint32_t g_oleRefreshTick = 0;

WindowHandle WindowOf(EDocument& document)
{
    const HoopsView* view = document.GetHoopsView();
    return view ? view->GetWindowHandle() : nullptr;
}

// The timer's callback is given only a window, so the document is searched for by it. If several
// match, the last one counts. The result is null when none does, or when its container is of
// another class.
OleDocExtension* ExtensionShownIn(WindowHandle window)
{
    OleItemContainer* found = nullptr;
    for (EDocument* document : EI_Application::Get().GetDocuments()) {
        if (document->IsRefreshable() && WindowOf(*document) == window)
            found = GetOleItemContainer(*document);
    }
    return dynamic_cast<OleDocExtension*>(found);
}

} // namespace

void OleAppExtension::DocumentCreated(EDocument& document)
{
    document.GetExtensionList().AddExtension(std::make_unique<OleDocExtension>(document));
}

OleDocExtension::OleDocExtension(EDocument& document)
    : m_document(document), m_callback(kSubscribedEvents, [this](const HostEvent& event) {
          if (const auto* fromViewer = dynamic_cast<const ViewerEvent*>(&event))
              HandleEvent(*fromViewer);
      })
{}

bool OleDocExtension::Initialize()
{
    m_archiveHandler = std::make_shared<OleArchiveHandler>(m_document);
    if (EI_FileIO_Doc* fileSide = EI_FileIO_Doc::Get(m_document))
        fileSide->AddArchiveHandler(m_archiveHandler);
    return true;
}

bool OleDocExtension::Finalize()
{
    ClearOleDocument();
    return true;
}

void OleDocExtension::ViewCreated(HoopsView& view)
{
    view.GetExtensionList().AddExtension(std::make_unique<OleViewExtension>());
}

void OleDocExtension::ClearOleDocument()
{
    // The items are cleared while the document they were read into still exists.
    CRectItem::ClearCRectItemList(m_items);
    m_oleDocument.reset();
}

void OleDocExtension::HandleEvent(const ViewerEvent& event)
{
    switch (*event.GetEventId()) {
    case kViewActivated:
        // The test for a sender keeps a null one from matching a document that has no view.
        // Activating another document's view makes this one inactive.
        m_active = event.sender && event.sender == m_document.GetHoopsView();
        break;
    case kDisplayChanged:
        if (IsOnShow())
            RegenerateOleItems();
        break;
    default:
        // The two events above are looked at whoever sent them; the rest count only when they come
        // from this document.
        if (event.sender == &m_document)
            HandleOwnEvent(event);
    }
}

void OleDocExtension::HandleOwnEvent(const ViewerEvent& event)
{
    switch (const EventId id = *event.GetEventId()) {
    case kDocumentLoaded:
        m_loaded = true;
        RegenerateOleItems();
        break;
    case kCameraChanged:
        if (IsOnShow())
            RestartRefreshTimer();
        break;
    case kRenderAtScale:
        // The payload is untyped, and the event's id alone says that it is a RenderScale. Without
        // one there is nothing to scale by, and the event is passed over.
        if (IsOnShow() && event.payload)
            RegenerateOleItems(/*redraw=*/false, *static_cast<const RenderScale*>(event.payload));
        break;
    case kViewRectChanged:
        if (IsOnShow() && event.payload)
            OnViewRectChanged(*static_cast<const ViewRect*>(event.payload));
        break;
    case kDocumentClosing:
        StopWindowTimer(WindowOf(m_document), kRefreshTimer);
        // Closing does all that unloading does, and stops the timer first.
        [[fallthrough]];
    case kDocumentUnloading:
        m_active = false;
        m_loaded = false;
        break;
    case kSuppressOleImages:
    case kResumeOleImages:
        // One assignment serves both events: true for suppressing, false for resuming. The images
        // are remade in either case.
        m_suppressed = id == kSuppressOleImages;
        if (IsOnShow())
            RegenerateOleItems();
        break;
    }
}

void OleDocExtension::OnViewRectChanged(const ViewRect& rect)
{
    // The first rectangle is the one that the images were made for.
    const ViewRect before = std::exchange(m_lastViewRect, rect);
    // A default rectangle means that none had come before, and an equal one that nothing has
    // changed.
    if (before != ViewRect{} && before != rect)
        RestartRefreshTimer();
}

void OleDocExtension::RestartRefreshTimer()
{
    // Each change moves the tick forward, so the quiet time counts from the last one. With a timer
    // every 100 ms and a limit of 700, the images are remade about 800 ms after the view stops
    // moving.
    g_oleRefreshTick = CurrentTick();
    StopWindowTimer(WindowOf(m_document), kRefreshTimer);
    StartWindowTimer(WindowOf(m_document), kRefreshTimer, kRefreshPeriodMs, OleRefreshTimerProc);
}

void OleDocExtension::OleRefreshTimerProc(WindowHandle window, unsigned /*message*/, TimerId id,
                                          unsigned long /*time*/)
{
    if (id != kRefreshTimer)
        return;
    try {
        OleDocExtension* extension = ExtensionShownIn(window);
        if (!extension || CurrentTick() - g_oleRefreshTick <= kQuietTimeMs)
            return;
        // Stopped before the work begins, so that one pause gives one rebuild and not one every
        // 100 ms.
        StopWindowTimer(window, kRefreshTimer);
        if (extension->IsActive())
            extension->RegenerateOleItems(/*redraw=*/true);
    } catch (const std::exception&) {
        // The caller is Windows, which would end the viewer. The images stay as sharp as they were.
    }
}

void OleDocExtension::RegenerateOleItems(bool redraw, const RenderScale& scale)
{
    HoopsModel* model = m_document.GetHoopsModel();
    // Without a model, or after a cancelled or failed load, there is nothing to make images for.
    if (!model || model->GetLoadState() == LoadState::Cancelled || model->GetLoadState() == LoadState::Failed)
        return;

    bool rebuilt = false;
    {
        model->SetIsRefreshingOLE(true);
        // Takes the mark off even when the rebuilding throws. The reader below is declared later
        // and so is destroyed first, while the mark is still set.
        const ScopeExit done([model] { model->SetIsRefreshingOLE(false); });
        model->SetHasRegenOLEObjects(!m_items.empty());
        // The items are the reader's, and are drawn only while one of its documents exists.
        const DisplayListDocument reader;
        rebuilt = RegenerateOleItemImages(*model, scale);
    }
    // Runs after the block above, when the mark is off and the reader gone. The view is redrawn
    // only if the caller asked for it and the images were in fact rebuilt.
    if (HoopsView* view = m_document.GetHoopsView(); view && redraw && rebuilt)
        view->Update();
}

// Only records that the view's extension is ready; the images are the work of the document's
// extension.
bool OleViewExtension::Initialize()
{
    SetInitialized(true);
    return true;
}

bool OleViewExtension::Finalize()
{
    SetInitialized(false);
    return true;
}
