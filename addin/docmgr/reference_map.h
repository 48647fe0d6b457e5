// Follows a drawing's referenced files to where they are now.
#pragma once

#include "addin/docmgr/server.h"
#include "platform/reader/document.h"

/// Moves each entry, with its data, to the path at which the document manager finds a file of that name. Of
/// several such files, the last that it lists counts.
void UpdateReferenceMap(DocMgrDocument& drawing, ReferenceMap& references);
