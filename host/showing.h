// What the viewer does with a document's view before and after an import.
#pragma once

#include "standin/viewer/viewer.h"

/// Gives the view its window and a camera that takes in a sheet of any standard size, makes it the active
/// one, and announces the document. Embedded objects get their images only in such a view.
void ShowEmptyDocument(standin::Viewer& viewer, standin::Document& document, WindowHandle window);

/// Fits the camera to a drawing's active sheet, and announces the document again.
void ShowImportedDocument(standin::Viewer& viewer, standin::Document& document);
