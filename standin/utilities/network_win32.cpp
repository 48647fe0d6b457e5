#include "platform/utilities/network.h"

#include <urlmon.h>

namespace {

// Notes an error status. Wine reports success for one, and saves the server's error page as the file.
class ResponseWatcher final : public IBindStatusCallback, public IHttpNegotiate {
public:
    bool WasRefused() const { return m_status >= 400; }

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override
    {
        *object = nullptr;
        if (id == __uuidof(IHttpNegotiate))
            *object = static_cast<IHttpNegotiate*>(this);
        else if (id == __uuidof(IBindStatusCallback) || id == __uuidof(IUnknown))
            *object = static_cast<IBindStatusCallback*>(this);
        return *object ? S_OK : E_NOINTERFACE;
    }
    // It lives on the stack, for the length of one download.
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI BeginningTransaction(LPCWSTR, LPCWSTR, DWORD, LPWSTR* moreHeaders) override
    {
        *moreHeaders = nullptr;
        return S_OK;
    }
    HRESULT WINAPI OnResponse(DWORD status, LPCWSTR, LPCWSTR, LPWSTR*) override
    {
        m_status = status;
        return S_OK;
    }

    HRESULT WINAPI OnStartBinding(DWORD, IBinding*) override { return S_OK; }
    HRESULT WINAPI GetPriority(LONG*) override { return E_NOTIMPL; }
    HRESULT WINAPI OnLowResource(DWORD) override { return S_OK; }
    HRESULT WINAPI OnProgress(ULONG, ULONG, ULONG, LPCWSTR) override { return S_OK; }
    HRESULT WINAPI OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
    HRESULT WINAPI GetBindInfo(DWORD*, BINDINFO*) override { return E_NOTIMPL; }
    HRESULT WINAPI OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
    HRESULT WINAPI OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

private:
    DWORD m_status = 0;
};

} // namespace

bool NetUtils::DownloadFile(WindowHandle /*owner*/, const EString& localPath, const EString& address)
{
    ResponseWatcher response;
    const HRESULT result =
        URLDownloadToFileW(nullptr, address.GetAsWide().c_str(), localPath.GetAsWide().c_str(), 0, &response);
    return result == S_OK && !response.WasRefused();
}
