// Finds the CAD maker's document-manager library, which is optional, once for the life of the process.
#pragma once

#include "platform/foundation/estring.h"

/// No path can be this.
inline constexpr wchar_t kDocMgrNotSearchedYet[] = L"\\/:*?";
/// What the search gave, be it nothing.
inline EString g_docMgrPath = kDocMgrNotSearchedYet;

/// The full path of a library that can be used, or empty. Outside the CAD product's installation, a first
/// search that finds none tells the user, who may install one and have the search repeated.
EString FindDocMgrLibrary();

bool IsDocMgrTooOld(int majorVersion);
