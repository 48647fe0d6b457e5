/*
 * Starts the document manager through COM and answers questions on drawings and assemblies with
 * it. A session is made in a fixed order: registration check, factory, application, search
 * options, search mask. A failure before the mask is set gives no session, and the caller gets
 * null. The drawing object keeps its session and one open document for its whole life, while the
 * assembly reader keeps only the session and opens a document for each call. Lists of paths come
 * back in variants and are turned into vectors.
 */
#include "addin/docmgr/server.h"

#include "addin/core/paths.h"
#include "addin/core/registry_win32.h"
#include "addin/core/text.h"
#include "addin/docmgr/path_array_win32.h"
#include "platform/classlib/automation_win32.h"
#include "platform/classlib/com_ptr_win32.h"
#include "platform/docmgr/interfaces_win32.h"

#include <optional>

#include <ole2.h>

namespace {

// What the bits stand for is the document manager's affair.
constexpr LONG kReferenceSearchMask = 16;
constexpr LONG kAssemblySearchMask = 48;

// COM would look for a server that is registered without its folder in the current folder, which may be that
// of the user's document: an in-process one, or a local one, which it may start when the first is missing.
bool IsRegisteredWithoutItsFolder(const CLSID& classId)
{
    // The literal is as long as a GUID in text, 38 characters, and std::size adds the null that
    // StringFromGUID2 needs room for.
    wchar_t classText[std::size("{00000000-0000-0000-0000-000000000000}")];
    if (!StringFromGUID2(classId, classText, std::size(classText)))
        return false;
    for (const char* kind : {"\\InprocServer32", "\\LocalServer32"}) {
        const RegistryKey server(HKEY_CLASSES_ROOT, ConcatWideTextFront(L"CLSID\\", classText) + kind);
        // A local server's command line may quote its path and go on with arguments.
        std::optional<EString> path = server.GetText("");
        // Only the opening quote has to go: what is left of "C:\Srv\a.exe" /x still begins as an
        // absolute path, whatever follows it.
        if (path && path->Left(1) == "\"")
            path = path->Mid(1);
        // A missing value does not count as a match; both kinds of server are tried before the
        // answer is no.
        if (path && !IsAbsolutePath(*path))
            return true;
    }
    return false;
}

HRESULT CreateDocMgrFactory(CComPtr<IDocMgrFactory>& factory)
{
    factory.Release();
    // Refusing here keeps CoCreateInstance from being reached, and StartSession treats it like any
    // other failure.
    if (IsRegisteredWithoutItsFolder(CLSID_DocMgrFactory))
        return E_ACCESSDENIED;
    CComPtr<IUnknown> object;
    HRESULT result =
        CoCreateInstance(CLSID_DocMgrFactory, nullptr, CLSCTX_ALL, IID_IUnknown, object.ReceiveVoid());
    // OleRun brings the object to the running state before the wanted interface is asked for.
    if (SUCCEEDED(result))
        result = OleRun(object);
    if (SUCCEEDED(result))
        result = object->QueryInterface(IID_IDocMgrFactory, factory.ReceiveVoid());
    return result;
}

/// Neither is null.
struct Session {
    CComPtr<IDocMgrApplication> application;
    CComPtr<IDocMgrSearchOptions> searchOptions;
};

std::optional<Session> StartSession(LONG searchMask)
{
    CComPtr<IDocMgrFactory> factory;
    if (FAILED(CreateDocMgrFactory(factory)))
        return std::nullopt;
    Session session;
    if (FAILED(factory->ObtainApplication(session.application.Receive())) || !session.application)
        return std::nullopt;
    session.application->CreateSearchOptions(session.searchOptions.Receive());
    // The pointer, not the result code, tells whether there are options, which keeps the promise
    // made for Session.
    if (!session.searchOptions)
        return std::nullopt;
    session.searchOptions->SetSearchMask(searchMask);
    return session;
}

CComPtr<IDocMgrDocument> OpenDocument(const Session& session, const EString& path, DocumentType type)
{
    CComPtr<IDocMgrDocument> document;
    LONG error = 0;
    session.application->OpenDocument(CComBSTR(path.GetAsWide()), static_cast<LONG>(type), VARIANT_TRUE,
                                      &error, document.Receive());
    return document;
}

class OpenDrawing final : public DocMgrDocument {
public:
    OpenDrawing(Session session, CComPtr<IDocMgrDocument> document)
        : m_session(std::move(session)), m_document(std::move(document))
    {}
    // Closing comes before the members go, and the document, declared last, is released before the
    // session that opened it.
    ~OpenDrawing() override { m_document->CloseDocument(); }

    std::vector<EString> ListExternalReferences() override
    {
        CComVariant paths;
        m_document->ListExternalReferences(m_session.searchOptions, &paths);
        return ReadPathArray(paths);
    }

private:
    Session m_session;
    CComPtr<IDocMgrDocument> m_document;
};

class AssemblyReader final : public DocMgrAssemblyReader {
public:
    explicit AssemblyReader(Session session) : m_session(std::move(session)) {}

    AssemblyReferences Read(const EString& assemblyPath) override
    {
        const auto document = OpenDocument(m_session, assemblyPath, DocumentType::Assembly);
        const auto assembly = document.As<IDocMgrDocumentExt>(IID_IDocMgrDocumentExt);
        if (!assembly)
            return {};

        CComVariant oldFiles;
        CComVariant newFiles;
        assembly->ListReferencePairs(&oldFiles, &newFiles);

        // ListReferences fills four lists, and only the last is used.
        CComVariant unused[3];
        CComVariant components;
        m_session.searchOptions->SetSearchMask(kReferenceSearchMask);
        assembly->ListReferences(m_session.searchOptions, &unused[0], &unused[1], &unused[2], &components);
        return {ReadPathArray(oldFiles), ReadPathArray(newFiles), ReadPathArray(components)};
    }

private:
    Session m_session;
};

} // namespace

std::unique_ptr<DocMgrDocument> DocMgrDocument::Open(const EString& path)
{
    const std::optional<Session> session = StartSession(kReferenceSearchMask);
    if (!session)
        return nullptr;
    const auto document = OpenDocument(*session, path, DocumentType::Drawing);
    // The object gets its own copy of the session, since the local one ends with this function.
    return document ? std::make_unique<OpenDrawing>(*session, document) : nullptr;
}

std::unique_ptr<DocMgrAssemblyReader> DocMgrAssemblyReader::Create()
{
    const std::optional<Session> session = StartSession(kAssemblySearchMask);
    return session ? std::make_unique<AssemblyReader>(*session) : nullptr;
}
