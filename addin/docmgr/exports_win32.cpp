#include "addin/docmgr/exports.h"

#include "addin/core/paths.h"

#include <bit>

#include <windows.h>

DocMgrExports LoadDocMgrExports(const EString& libraryPath)
{
    // The library and what it needs come from its own folder and the system's, never from the current folder.
    constexpr DWORD kSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    const HMODULE library = IsAbsolutePath(libraryPath)
                                ? LoadLibraryExW(libraryPath.GetAsWide().c_str(), nullptr, kSearch)
                                : nullptr;
    if (!library)
        return {};

    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = std::bit_cast<Function*>(GetProcAddress(library, name));
    };
    DocMgrExports exports;
    find(exports.getTable, "GetTableDisplayList2");
    find(exports.getCustomProperty, "GetCustomProperty2");
    find(exports.getSummaryProperty, "GetSummInfoProperty2");
    find(exports.getRevisionProperty, "GetRevisionInfoProperty2");
    find(exports.removeItems, "RemoveDynListItems2");
    find(exports.forgetDrawing, "ClearLinkAndXmlMap2");
    find(exports.forgetModels, "ClearExtModelPropMap2");
    return exports;
}
