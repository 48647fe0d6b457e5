/*
 * Makes an unused temporary file name and shows an error box, both through Windows.
 */
#include "drawing2d/symbols/system_services.h"

#include <windows.h>

EString MakeTempFileName(const EString& extension)
{
    constexpr DWORD kLongestFolder = 1024;
    wchar_t folder[kLongestFolder] = {};
    wchar_t unique[MAX_PATH] = {};
    if (GetTempPathW(kLongestFolder, folder) == 0 ||
        GetTempFileNameW(folder, extension.GetAsWide().c_str(), 0, unique) == 0)
        return {};
    // Given 0 as its number, GetTempFileNameW creates the file, and only its name is wanted.
    DeleteFileW(unique);

    EString name = EString(unique) + "." + extension;
    // A leftover file may already have the name with the extension.
    DeleteFileW(name.GetAsWide().c_str());
    return name;
}

void ShowSystemErrorBox(WindowHandle owner, const EString& text, const EString& caption)
{
    MessageBoxW(owner, text.GetAsWide().c_str(), caption.GetAsWide().c_str(), MB_ICONERROR);
}
