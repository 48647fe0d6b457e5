#include "addin/import/file_in_use.h"

#include <windows.h>

bool IsHeldByAnotherProgram(const EString& path)
{
    // Others may go on reading, but nobody may be writing while the file is open here.
    const HANDLE file = CreateFileW(path.GetAsWide().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
