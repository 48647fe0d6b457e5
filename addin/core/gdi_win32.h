// Owners for GDI's handles.
#pragma once

#include <memory>

#include <windows.h>

struct GdiDeleter {
    void operator()(HDC context) const { DeleteDC(context); }
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// A memory device context, a font, a bitmap or a brush, such as GdiHandle<HFONT>.
template <class Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

/// Keeps an object selected into a device context. GDI deletes no object while it is selected.
class [[nodiscard]] GdiSelection {
public:
    GdiSelection(HDC context, HGDIOBJ object) : m_context(context), m_before(SelectObject(context, object)) {}
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    ~GdiSelection() { SelectObject(m_context, m_before); }

private:
    HDC m_context;
    HGDIOBJ m_before;
};
