// The class library's counted pointer to a COM interface.
#pragma once

#include <utility>

#include <unknwn.h>

template <class Interface>
class CComPtr {
public:
    CComPtr() = default;
    CComPtr(const CComPtr& other) : m_pointer(other.m_pointer)
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    CComPtr(CComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }
    ~CComPtr() { Release(); }

    void Release()
    {
        if (m_pointer)
            std::exchange(m_pointer, nullptr)->Release();
    }

    /// Where a call may put a new reference. What was held is released first.
    Interface** Receive()
    {
        Release();
        return &m_pointer;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

    /// Another interface of the same object, or null.
    template <class Other>
    CComPtr<Other> As(REFIID id = __uuidof(Other)) const
    {
        CComPtr<Other> other;
        if (m_pointer)
            m_pointer->QueryInterface(id, other.ReceiveVoid());
        return other;
    }

    operator Interface*() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }

private:
    Interface* m_pointer = nullptr;
};
