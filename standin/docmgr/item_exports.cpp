// The flat exports. A table is stored as its items, and a property becomes one text in the current font.
#include "platform/docmgr/exports.h"
#include "platform/reader/item_records.h"
#include "standin/docmgr/document_facts.h"

#include <algorithm>
#include <utility>

using standin::DocumentFacts;
using standin::ReadDocumentFacts;

namespace {

using FactsByPath = std::map<CString, std::optional<DocumentFacts>>;

FactsByPath g_drawings;
FactsByPath g_models;

template <class Source>
const std::optional<DocumentFacts>& Remembered(FactsByPath& known, const CString& path, Source& source)
{
    if (!known.contains(path))
        known.emplace(path, ReadDocumentFacts(source));
    return known.at(path);
}

template <class Request>
const std::optional<DocumentFacts>& DrawingOf(const Request& request)
{
    return Remembered(g_drawings, request.documentPath, *static_cast<suFileStorage*>(request.storageContext));
}

const std::optional<DocumentFacts>& OwnerOf(const PropertyLink& link, const DocMgrItemRequest& request)
{
    static const std::optional<DocumentFacts> kNobody;
    if (link.reference.empty())
        return DrawingOf(request);
    const auto model =
        std::ranges::find(*request.referenceMap, link.reference, &ReferenceMap::value_type::second);
    return model == request.referenceMap->end() ? kNobody : Remembered(g_models, model->first, model->first);
}

RefreshResult GetProperty(const DocMgrItemRequest& request, standin::Properties DocumentFacts::*group)
{
    const DynamicItemData& links = *request.dynamicItemData;
    if (request.value1 < 0 || std::cmp_greater_equal(request.value1, links.size()))
        return RefreshResult::Failed;
    const PropertyLink& link = links[request.value1];
    const std::optional<DocumentFacts>& owner = OwnerOf(link, request);
    if (!owner || !((*owner).*group).contains(link.name))
        return RefreshResult::Failed;

    const TextRecord text = {.position = request.position, .text = ((*owner).*group).at(link.name)};
    request.output->push_back({DIT_Text, std::make_shared<TextRecord>(text)});
    return RefreshResult::Refreshed;
}

} // namespace

RefreshResult GetTableDisplayList2(const DocMgrTableRequest* request)
{
    const std::optional<DocumentFacts>& drawing = DrawingOf(*request);
    if (!drawing || !drawing->tables.contains(request->tableName))
        return RefreshResult::Failed;
    *request->output = drawing->tables.at(request->tableName);
    return RefreshResult::Refreshed;
}

RefreshResult GetCustomProperty2(const DocMgrItemRequest* request)
{
    return GetProperty(*request, &DocumentFacts::customProperties);
}

RefreshResult GetSummInfoProperty2(const DocMgrItemRequest* request)
{
    return GetProperty(*request, &DocumentFacts::summaryProperties);
}

RefreshResult GetRevisionInfoProperty2(const DocMgrItemRequest* request)
{
    return GetProperty(*request, &DocumentFacts::revisionProperties);
}

void RemoveDynListItems2(const DocMgrRemoveRequest* request) { request->items->clear(); }
void ClearLinkAndXmlMap2(const wchar_t* const* documentPath) { g_drawings.erase(*documentPath); }
void ClearExtModelPropMap2() { g_models.clear(); }
