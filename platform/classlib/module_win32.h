// The class library's share of a DLL: its application object and its COM module.
#pragma once

#include <span>

#include <objbase.h>

struct MessageMap {
    const MessageMap* base;
    std::span<const UINT> messages;
};

class CWinApp {
public:
    virtual ~CWinApp() = default;

    virtual const MessageMap* GetMessageMap() const;
    virtual bool InitInstance();
    virtual int ExitInstance();

    /// The work of DllMain: starts the object when the module is attached, and ends it when it is detached.
    bool OnModuleEvent(DWORD reason);
    /// False while the class library has objects of the module alive.
    bool CanUnloadNow() const;
};

/// A COM server that offers no class. All that it registers is the type library in its resources.
class CComModule {
public:
    void Init(HINSTANCE module, const GUID& typeLibraryId);
    void Term();

    long GetLockCount() const;
    HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const;
    HRESULT RegisterServer() const;
    HRESULT UnregisterServer() const;

    bool registersPerUser = false;

private:
    HINSTANCE m_module = nullptr;
    GUID m_typeLibraryId{};
};
