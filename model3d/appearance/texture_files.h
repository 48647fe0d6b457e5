// Finds a texture's file among those that come with the CAD product. A document names them by where they
// were on its author's machine.
#pragma once

#include "platform/viewer/document.h"

#include <span>

/// The full path of the first file of that name in the data folder's texture tree; empty when there is none.
/// The tree is listed once for each document, which also remembers the names that were resolved.
EString FindTextureFile(const EString& fileName, bool& resolvedBefore, EDocument& document);

/// Appends the full paths of the files below the folder, depth first, and tells whether there were any.
/// Extensions are given without their dots. With none given, every file counts.
bool CollectFiles(const EString& folder, std::span<const EString> extensions, std::vector<EString>& files);
