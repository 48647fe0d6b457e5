/*
 * Looks up data under the name of the document's current configuration, and falls back to the
 * model's own when there is no document, no name or no entry.
 */
#include "model3d/geometry/current_configuration.h"

namespace {

bool HasCurrentConfiguration(const CDispListsDoc* doc) { return doc && !doc->currentConfigName.empty(); }

} // namespace

const uoTempPartTessData_c* CurrentTessellation(const CDispListsDoc* doc, const ModelDisplayData& part)
{
    const auto* own = HasCurrentConfiguration(doc)
                          ? doc->getTempPartDispListDataForConfig(doc->currentConfigName)
                          : nullptr;
    return own ? own : part.bodies.get();
}

const uoTempAssemblySHDDataArray_c& CurrentComponents(const CDispListsDoc* doc,
                                                      const ModelDisplayData& assembly)
{
    const auto* own = HasCurrentConfiguration(doc)
                          ? doc->getTempDispListDataSHDArrayForConfig(doc->currentConfigName)
                          : nullptr;
    // Without an entry the reference leads into the assembly, and must not outlive it.
    return own ? *own : assembly.components;
}
