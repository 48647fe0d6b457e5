// The class library's owners for the values that automation interfaces take and give.
#pragma once

#include <new>
#include <string>

#include <oleauto.h>

class CComBSTR {
public:
    explicit CComBSTR(const std::wstring& text)
        : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!m_text)
            throw std::bad_alloc();
    }
    CComBSTR(const CComBSTR&) = delete;
    CComBSTR& operator=(const CComBSTR&) = delete;
    ~CComBSTR() { SysFreeString(m_text); }

    operator BSTR() const { return m_text; }

private:
    BSTR m_text;
};

class CComVariant : public VARIANT {
public:
    CComVariant() { VariantInit(this); }
    CComVariant(const CComVariant&) = delete;
    CComVariant& operator=(const CComVariant&) = delete;
    ~CComVariant() { VariantClear(this); }
};
