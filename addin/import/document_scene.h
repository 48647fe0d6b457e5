// Lays down the skeleton of a document's scene, and calls the builders into it.
#pragma once

#include "addin/import/display_list_document.h"

class HoopsView;

/// False, having done nothing, for a viewer document without a view or a model.
bool BuildDocumentScene(DisplayListDocument& doc, EDocument& document);

void SetInitialCamera(HoopsView& view, const mgXform_c& modelXform, const mgBBox_c& bounds);

/// As user options of the open segment.
void SetDocumentUnits(const CDispListsDoc& doc);
