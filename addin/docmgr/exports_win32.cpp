#include "addin/docmgr/exports.h"

#include <bit>

#include <windows.h>

DocMgrExports LoadDocMgrExports(const EString& libraryPath)
{
    const HMODULE library =
        LoadLibraryExW(libraryPath.GetAsWide().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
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
