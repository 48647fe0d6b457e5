// What the document manager knows of a document: the JSON stream Contents/DocumentManager.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/storage.h"

#include <map>
#include <optional>

namespace standin {

/// From a property's name to its text.
using Properties = std::map<CString, CString>;

struct DocumentFacts {
    std::vector<CString> references;
    std::vector<CString> oldFiles;
    std::vector<CString> newFiles;
    std::map<CString, DisplayItemList> tables;
    Properties customProperties;
    Properties summaryProperties;
    Properties revisionProperties;
};

/// The storage stands at its root, before and after. A document without the stream has nothing to tell; a
/// file that is no document, or is damaged, gives no facts at all.
std::optional<DocumentFacts> ReadDocumentFacts(suFileStorage& storage);
std::optional<DocumentFacts> ReadDocumentFacts(const CString& path);

} // namespace standin
