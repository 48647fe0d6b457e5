// Builds the shared segments of all the bodies that a document shows, in any of its configurations. The
// scene that is laid down afterwards only includes them.
#pragma once

#include "addin/import/display_list_document.h"

class EDocument;

/// Leaves the last configuration current. False, having done nothing, for a viewer document without a view
/// or a model.
bool BuildFirstPass(DisplayListDocument& doc, EDocument& document);
