// A table set that takes each element below the XML's root for a table, and keeps its text.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/viewer/tables_win32.h"

#include <optional>
#include <vector>

namespace standin {

class TableExtension final : public EI_Table_Extension, public E_Data_TableSet {
public:
    E_Data_TableSet& GetTableSet() override { return *this; }
    bool LoadFromXMLDoc(EXML_Document xml) override;

    std::optional<std::vector<EString>> tables; ///< Nothing until there has been a load.
    // The document's own settings at the last load. Wine's parser fetches no external entity and validates
    // nothing whatever they say, so they alone tell whether the caller asked for that.
    bool resolvesExternals = false;
    bool validatesOnParse = false;
};

} // namespace standin
