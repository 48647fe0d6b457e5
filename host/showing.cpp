/*
 * Sets a document's view up with a first camera, and later fits that camera to the active sheet.
 * Each of the two functions ends by announcing the document, so listeners hear of it once before
 * the import and once after.
 */
#include "host/showing.h"

#include <algorithm>

namespace {

constexpr int kWindowPixels = 2000;
/// Metres. There is room for an A0 sheet either way up, and for a model around the origin.
constexpr HPoint kFirstTarget{0.4F, 0.4F, 0};
constexpr float kFirstField = 2;

void Aim(standin::Viewer& viewer, const standin::Document& document, HPoint target, float field)
{
    viewer.tree.GetSegment(document.scene.key).camera = {target, field, field, kWindowPixels, kWindowPixels};
}

void Announce(standin::Viewer& viewer, const EDocument& document)
{
    viewer.thread.dispatcher.Raise(ViewerEvents::kDocumentLoaded, &document);
}

} // namespace

void ShowEmptyDocument(standin::Viewer& viewer, standin::Document& document, WindowHandle window)
{
    document.view->window = window;
    Aim(viewer, document, kFirstTarget, kFirstField);
    // The current view is set before the event, so that a listener that asks for it gets this one.
    viewer.thread.currentView = document.GetHoopsView();
    viewer.thread.dispatcher.Raise(ViewerEvents::kViewActivated, document.GetHoopsView());
    Announce(viewer, document);
}

void ShowImportedDocument(standin::Viewer& viewer, standin::Document& document)
{
    document.FindSheets();
    if (const EScnSheet* sheet = document.scene.drawing.GetActiveSheet()) {
        const EDbUserOptions options = sheet->GetDBSegment().UserOptions();
        const float width = options.GetOption("fit width").GetAsFloat();
        const float height = options.GetOption("fit height").GetAsFloat();
        // A sheet of 0.42 by 0.297 is aimed at (0.21, 0.1485) with a field of 0.42. If either size
        // is not positive, the camera stays as it was.
        if (width > 0 && height > 0)
            Aim(viewer, document, {width / 2, height / 2, 0}, std::max(width, height));
    }
    Announce(viewer, document);
}
