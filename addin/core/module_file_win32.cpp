#include "addin/core/module_file.h"

#include <windows.h>

// The linker's name for the first byte of the module that this code ends up in.
extern "C" IMAGE_DOS_HEADER __ImageBase;

EString ModuleFilePath()
{
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(), static_cast<DWORD>(path.size()));
    return path.c_str();
}
