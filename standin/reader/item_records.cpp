#include "platform/reader/item_records.h"

const CString& uoDisplayGTableItem_c::getTableName() const { return name; }
