#include "standin/docmgr/document_facts.h"

#include "standin/reader/decoding/display_items.h"

namespace standin {

namespace {

DocumentFacts ReadOpenStream(suFileStorage& storage)
{
    CByteArray text(storage.getUncompressedStreamSize());
    text.resize(storage.getArchive().Read(text));

    DocumentFacts facts;
    JsonNode::Parse(text, [&](const JsonNode& node) {
        node.Read("references", facts.references);
        node.Read("oldFiles", facts.oldFiles);
        node.Read("newFiles", facts.newFiles);
        node.Read("tables", facts.tables);
        node.Read("customProperties", facts.customProperties);
        node.Read("summaryProperties", facts.summaryProperties);
        node.Read("revisionProperties", facts.revisionProperties);
    });
    return facts;
}

} // namespace

std::optional<DocumentFacts> ReadDocumentFacts(suFileStorage& storage)
{
    using enum suFileStorage::Access;
    using enum suFileStorage::Item;
    if (!storage.isOpen() || !storage.openItem(Read, L"Contents", Storage))
        return std::nullopt;

    std::optional<DocumentFacts> facts;
    try {
        facts =
            storage.openItem(Read, L"DocumentManager", Stream) ? ReadOpenStream(storage) : DocumentFacts();
    } catch (const CException&) {
        facts = std::nullopt;
    }
    storage.closeStream();
    storage.closeStorage();
    return facts;
}

std::optional<DocumentFacts> ReadDocumentFacts(const CString& path)
{
    return ReadDocumentFacts(*suFileStorage::createStorage(path));
}

} // namespace standin
