#include "platform/classlib/module_win32.h"

#include "platform/classlib/com_ptr_win32.h"

#include <string>

#include <oleauto.h>

namespace {

HRESULT LoadOwnTypeLibrary(HINSTANCE module, std::wstring& path, CComPtr<ITypeLib>& library)
{
    path.resize(UNICODE_STRING_MAX_CHARS);
    path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Receive());
}

// Older systems have no per-user registration, so it is looked for by name.
template <class Function>
Function* PerUserOr(Function* machineWide, bool perUser, const char* perUserName)
{
    const FARPROC found = perUser ? GetProcAddress(GetModuleHandleW(L"OLEAUT32.DLL"), perUserName) : nullptr;
    return found ? reinterpret_cast<Function*>(reinterpret_cast<void*>(found)) : machineWide;
}

} // namespace

const MessageMap* CWinApp::GetMessageMap() const
{
    static constexpr MessageMap kEmpty{};
    return &kEmpty;
}

bool CWinApp::InitInstance() { return true; }
int CWinApp::ExitInstance() { return 0; }
bool CWinApp::CanUnloadNow() const { return true; }

bool CWinApp::OnModuleEvent(DWORD reason)
{
    if (reason == DLL_PROCESS_DETACH)
        ExitInstance();
    return reason != DLL_PROCESS_ATTACH || InitInstance();
}

void CComModule::Init(HINSTANCE module, const GUID& typeLibraryId)
{
    m_module = module;
    m_typeLibraryId = typeLibraryId;
}

void CComModule::Term() { m_module = nullptr; }

// Only a class factory could take a lock.
long CComModule::GetLockCount() const { return 0; }

HRESULT CComModule::GetClassObject(REFCLSID /*classId*/, REFIID /*interfaceId*/, void** object) const
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CComModule::RegisterServer() const
{
    std::wstring path;
    CComPtr<ITypeLib> library;
    if (const HRESULT result = LoadOwnTypeLibrary(m_module, path, library); FAILED(result))
        return result;
    return PerUserOr(RegisterTypeLib, registersPerUser, "RegisterTypeLibForUser")(library, path.data(),
                                                                                  nullptr);
}

HRESULT CComModule::UnregisterServer() const
{
    std::wstring path;
    CComPtr<ITypeLib> library;
    TLIBATTR* attributes = nullptr;
    HRESULT result = LoadOwnTypeLibrary(m_module, path, library);
    if (FAILED(result) || FAILED(result = library->GetLibAttr(&attributes)))
        return result;
    result = PerUserOr(UnRegisterTypeLib, registersPerUser, "UnRegisterTypeLibForUser")(
        m_typeLibraryId, attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid,
        attributes->syskind);
    library->ReleaseTLibAttr(attributes);
    return result;
}
