// What a part or an assembly shows in the document's current configuration: that configuration's own data
// where it has any, else the model's. Without a document there is no configuration.
#pragma once

#include "platform/reader/document.h"

/// May be null.
const uoTempPartTessData_c* CurrentTessellation(const CDispListsDoc* doc, const ModelDisplayData& part);

const uoTempAssemblySHDDataArray_c& CurrentComponents(const CDispListsDoc* doc,
                                                      const ModelDisplayData& assembly);
