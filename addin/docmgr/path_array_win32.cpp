/*
 * Checks a COM array's type and dimension, then copies its strings out while its data are locked.
 */
#include "addin/docmgr/path_array_win32.h"

#include "addin/core/scope_exit.h"

#include <span>

#include <oleauto.h>

std::vector<EString> ReadPathArray(const VARIANT& value)
{
    void* elements = nullptr;
    if (value.vt != (VT_ARRAY | VT_BSTR) || SafeArrayGetDim(value.parray) != 1 ||
        FAILED(SafeArrayAccessData(value.parray, &elements)))
        return {};
    const ScopeExit unlock([&] { SafeArrayUnaccessData(value.parray); });

    std::vector<EString> paths;
    // SysStringLen gives 0 for a null BSTR, so such an element yields an empty path.
    for (const BSTR path : std::span(static_cast<BSTR*>(elements), value.parray->rgsabound[0].cElements))
        paths.emplace_back(std::wstring_view(path, SysStringLen(path)));
    return paths;
}
