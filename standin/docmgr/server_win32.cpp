// The COM server. It looks for a referenced file beside the document first, and then where it used to be.
#include "platform/docmgr/interfaces_win32.h"
#include "standin/docmgr/document_facts.h"
#include "standin/foundation/disk.h"

#include <atomic>

#include <olectl.h>

namespace standin {

namespace {

std::atomic<int> g_objectsAndLocks = 0;

template <class Interface, const IID&... kIds>
class ComObject : public Interface {
public:
    ComObject() { ++g_objectsAndLocks; }
    virtual ~ComObject() { --g_objectsAndLocks; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || ((id == kIds) || ...) ? static_cast<Interface*>(this) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> m_references = 1;
};

template <class Object>
HRESULT Create(REFIID id, void** result)
{
    auto* object = new Object;
    const HRESULT status = object->QueryInterface(id, result);
    object->Release();
    return status;
}

HRESULT WritePathArray(const std::vector<CString>& paths, VARIANT* value)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(paths.size()));
    if (!array)
        return E_OUTOFMEMORY;
    for (std::size_t i = 0; i < paths.size(); ++i)
        static_cast<BSTR*>(array->pvData)[i] = SysAllocString(paths[i].c_str());
    value->vt = VT_ARRAY | VT_BSTR;
    value->parray = array;
    return S_OK;
}

class SearchOptions final : public ComObject<IDocMgrSearchOptions, IID_IDocMgrSearchOptions> {
public:
    // There is one way to search, whatever the mask.
    HRESULT STDMETHODCALLTYPE SetSearchMask(LONG) override { return S_OK; }
};

class OpenedDocument final
    : public ComObject<IDocMgrDocumentExt, IID_IDocMgrDocument, IID_IDocMgrDocumentExt> {
public:
    OpenedDocument(const CString& path, DocumentFacts facts)
        : m_folder(DiskPath(path).parent_path()), m_facts(std::move(facts))
    {}

    HRESULT STDMETHODCALLTYPE ListExternalReferences(IDocMgrSearchOptions* options, VARIANT* paths) override
    {
        if (!options)
            return E_POINTER;
        std::vector<CString> found;
        for (const CString& stored : m_facts.references) {
            const std::filesystem::path beside = m_folder / DiskPath(stored).filename();
            std::error_code error;
            found.push_back(std::filesystem::exists(beside, error) ? beside.wstring() : stored);
        }
        return WritePathArray(found, paths);
    }

    HRESULT STDMETHODCALLTYPE ListReferences(IDocMgrSearchOptions* options, VARIANT*, VARIANT*, VARIANT*,
                                             VARIANT* paths) override
    {
        return ListExternalReferences(options, paths);
    }

    HRESULT STDMETHODCALLTYPE ListReferencePairs(VARIANT* oldPaths, VARIANT* newPaths) override
    {
        const HRESULT status = WritePathArray(m_facts.oldFiles, oldPaths);
        return FAILED(status) ? status : WritePathArray(m_facts.newFiles, newPaths);
    }

    HRESULT STDMETHODCALLTYPE CloseDocument() override
    {
        m_facts = {};
        return S_OK;
    }

private:
    std::filesystem::path m_folder;
    DocumentFacts m_facts;
};

class Application final : public ComObject<IDocMgrApplication, IID_IDocMgrApplication> {
public:
    HRESULT STDMETHODCALLTYPE OpenDocument(BSTR path, LONG, VARIANT_BOOL, LONG* error,
                                           IDocMgrDocument** document) override
    {
        std::optional<DocumentFacts> facts = ReadDocumentFacts(path);
        *document = facts ? new OpenedDocument(path, std::move(*facts)) : nullptr;
        *error = facts ? 0 : 1;
        return facts ? S_OK : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE CreateSearchOptions(IDocMgrSearchOptions** options) override
    {
        *options = new SearchOptions;
        return S_OK;
    }
};

class Factory final : public ComObject<IDocMgrFactory, IID_IDocMgrFactory> {
public:
    HRESULT STDMETHODCALLTYPE ObtainApplication(IDocMgrApplication** application) override
    {
        *application = new Application;
        return S_OK;
    }
};

class ClassObject final : public ComObject<IClassFactory, IID_IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        *object = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : Create<Factory>(id, object);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        g_objectsAndLocks += lock ? 1 : -1;
        return S_OK;
    }
};

} // namespace

} // namespace standin

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object)
{
    *object = nullptr;
    return classId == CLSID_DocMgrFactory ? standin::Create<standin::ClassObject>(id, object)
                                          : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return standin::g_objectsAndLocks == 0 ? S_OK : S_FALSE; }
