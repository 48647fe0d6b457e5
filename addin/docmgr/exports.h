// The flat exports of the document-manager library, as they were found in it.
#pragma once

#include "platform/docmgr/exports.h"
#include "platform/foundation/estring.h"

/// What is missing is null.
struct DocMgrExports {
    decltype(&GetTableDisplayList2) getTable = nullptr;
    decltype(&GetCustomProperty2) getCustomProperty = nullptr;
    decltype(&GetSummInfoProperty2) getSummaryProperty = nullptr;
    decltype(&GetRevisionInfoProperty2) getRevisionProperty = nullptr;
    decltype(&RemoveDynListItems2) removeItems = nullptr;
    decltype(&ClearLinkAndXmlMap2) forgetDrawing = nullptr;
    decltype(&ClearExtModelPropMap2) forgetModels = nullptr;
};

/// The library is never unloaded: the items that it makes are destroyed by its code, with their document.
DocMgrExports LoadDocMgrExports(const EString& libraryPath);
