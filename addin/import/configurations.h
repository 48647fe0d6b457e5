// Which configurations of a document are built, and in which order.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/document.h"

/// As the reader reports it; 0 when the document is to be built once, as it stands.
int ConfigurationCount(const CDispListsDoc& doc, const EString& fileName);

/// The names in the document's own order. An index that names nothing is passed over.
std::vector<CString> OrderedConfigurationNames(const CDispListsDoc& doc);
