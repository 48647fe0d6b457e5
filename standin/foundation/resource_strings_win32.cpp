#include "platform/foundation/format.h"

#include <windows.h>

EString LoadResourceString(int id, ModuleHandle module)
{
    // Given no room, LoadString hands out a pointer to the stored text.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, static_cast<UINT>(id), reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? EString(std::wstring_view(text, static_cast<std::size_t>(length))) : EString();
}
