#include "addin/import/xml_tables.h"

#include "addin/core/scope_exit.h"
#include "platform/classlib/exceptions.h"
#include "platform/reader/storage.h"
#include "platform/viewer/application.h"
#include "platform/viewer/document.h"
#include "platform/viewer/tables_win32.h"

#include <ocidl.h>
#include <ole2.h>

namespace {

using enum suFileStorage::Access;
using enum suFileStorage::Item;

constexpr CLSID kDomDocumentClass = {
    0xF6D90F11, 0x9C73, 0x11D3, {0xB3, 0x2E, 0x00, 0xC0, 0x4F, 0x99, 0x0B, 0xB4}};
constexpr int kTablesStreamFlags = 3;

CComPtr<IXMLDOMDocument> CreateDomDocument()
{
    CComPtr<IUnknown> object;
    if (FAILED(CoCreateInstance(kDomDocumentClass, nullptr, CLSCTX_ALL, __uuidof(IUnknown),
                                object.ReceiveVoid())) ||
        FAILED(OleRun(object)))
        return {};

    // The XML is a stranger's, and must not make the parser fetch files or addresses.
    CComPtr<IXMLDOMDocument> dom = object.As<IXMLDOMDocument>(IID_IXMLDOMDocument);
    if (!dom || FAILED(dom->put_resolveExternals(VARIANT_FALSE)) ||
        FAILED(dom->put_validateOnParse(VARIANT_FALSE)))
        return {};
    return dom;
}

/// The number of bytes copied, up to the first that the stream would not take.
std::uint64_t Copy(CFile& from, IStream& to)
{
    constexpr std::size_t kBlockSize = 65536;
    CByteArray block(kBlockSize);
    std::uint64_t copied = 0;
    while (const std::size_t count = from.Read(block)) {
        ULONG written = 0;
        if (FAILED(to.Write(block.data(), static_cast<ULONG>(count), &written)) || written != count)
            return copied + written;
        copied += count;
    }
    return copied;
}

/// False unless all of the stream's bytes went into the document.
bool Fill(const CComPtr<IXMLDOMDocument>& dom, CFile& xml, std::uint64_t size)
{
    if (const CComPtr<IStream> input = dom.As<IStream>())
        return Copy(xml, *input) == size;

    // Not every DOM document can be written to as a stream, but each can load itself from one.
    const CComPtr<IPersistStreamInit> loader = dom.As<IPersistStreamInit>();
    CComPtr<IStream> memory;
    if (!loader || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.Receive())))
        return false;
    // A read that ends early without a word would hand the parser a part of the tables.
    return Copy(xml, *memory) == size && SUCCEEDED(memory->Seek({}, STREAM_SEEK_SET, nullptr)) &&
           SUCCEEDED(loader->Load(memory));
}

// False when the document has no storage for tables, or its tables cannot be read whole: a damaged stream
// costs only its tables, and no part of it reaches the viewer. A storage without the stream gives the empty
// set. The storage is left at the document's root.
bool CopyTables(suFileStorage& storage, const CComPtr<IXMLDOMDocument>& dom)
{
    try {
        if (!storage.openItem(Read, L"qxXmlContents", Storage))
            return false;
        const ScopeExit close([&] {
            storage.closeStream();
            storage.closeStorage();
        });
        return !storage.openItem(Read, L"Tables", Stream, kTablesStreamFlags) ||
               Fill(dom, storage.getArchive().GetFile(), storage.getUncompressedStreamSize());
    } catch (const CException&) {
        return false;
    }
}

void DeliverToNewestDocument(const CComPtr<IXMLDOMDocument>& dom)
{
    const std::vector<EDocument*> documents = EI_Application::Get().GetDocuments();
    if (documents.empty())
        return;
    if (EI_Doc_Extension* extension = documents.back()->GetExtensionList().FindExtension(kTableExtensionId))
        static_cast<EI_Table_Extension*>(extension)->GetTableSet().LoadFromXMLDoc(EXML_Document{dom});
}

} // namespace

void LoadXmlTables(suFileStorage& storage)
{
    storage.closeStream();
    storage.closeStorage();

    const CComPtr<IXMLDOMDocument> dom = CreateDomDocument();
    if (dom && CopyTables(storage, dom))
        DeliverToNewestDocument(dom);
}
