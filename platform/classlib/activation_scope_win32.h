// Puts a library's own manifest in force on the calling thread, for as long as the object lives. Without such
// a library, or without a manifest in it, the thread stays as it is.
#pragma once

#include <string>

#include <windows.h>

class [[nodiscard]] ActivationScope {
public:
    explicit ActivationScope(HMODULE library)
        : ActivationScope(ACTCTXW{.dwFlags = ACTCTX_FLAG_HMODULE_VALID, .hModule = library})
    {}
    explicit ActivationScope(const std::wstring& libraryPath)
        : ActivationScope(ACTCTXW{.lpSource = libraryPath.c_str()})
    {}
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;
    ~ActivationScope()
    {
        if (m_active)
            DeactivateActCtx(0, m_cookie);
    }

private:
    explicit ActivationScope(ACTCTXW source)
    {
        source.cbSize = sizeof source;
        source.dwFlags |= ACTCTX_FLAG_RESOURCE_NAME_VALID;
        source.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
        const HANDLE context = CreateActCtxW(&source);
        if (context == INVALID_HANDLE_VALUE)
            return;
        m_active = ActivateActCtx(context, &m_cookie);
        ReleaseActCtx(context); // The activation holds a reference of its own.
    }

    bool m_active = false;
    ULONG_PTR m_cookie = 0;
};
