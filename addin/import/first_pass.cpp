/*
 * Runs the tessellation builders over a document's model data, inside the viewer's model segment.
 * For a part or an assembly, BuildFirstPass makes one configuration after another current and
 * builds it; for a drawing, it walks the tree of referenced models and leaves the current name
 * alone. The builds all end in TessellatePart and hand it the same processedItems and
 * embeddedImages of the document.
 */
#include "addin/import/first_pass.h"

#include "addin/core/segments.h"
#include "addin/import/configurations.h"
#include "model3d/geometry/current_configuration.h"
#include "model3d/geometry/part_tessellation.h"
#include "platform/viewer/model.h"

namespace {

void BuildPartConfiguration(DisplayListDocument& doc, const ModelDisplayData& part, EDocument& document)
{
    // Without a tessellation the part is passed over, and the build goes on with the next.
    if (const uoTempPartTessData_c* tessellation = CurrentTessellation(&doc, part))
        TessellatePart(document, tessellation, tessellation->displayState, doc.processedItems,
                       &doc.embeddedImages);
}

void BuildAssemblyConfiguration(DisplayListDocument& doc, const ModelDisplayData& assembly,
                                EDocument& document)
{
    const uoTempAssemblySHDDataArray_c& components = CurrentComponents(&doc, assembly);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto& component = components[i];
        if (!component || !component->partTessellation)
            continue;

        // Counted over all entries, skipped ones too: the third of four gives 2 / 4 = 0.5.
        // Dividing the integers without the casts would give 0.
        const float fraction = static_cast<float>(i) / static_cast<float>(components.size());
        if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
            callbacks->SetProgressScale(fraction);
        TessellatePart(document, component->partTessellation.get(), component->displayState,
                       doc.processedItems, &doc.embeddedImages);
        if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
            callbacks->ReportProgress(fraction);
    }
}

// Calls itself for a referenced model that is a drawing, since that has references of its own.
// Empty entries and other kinds are passed over.
void BuildConfigurationTree(DisplayListDocument& doc, const ModelDisplayData& list, EDocument& document)
{
    using enum ModelDisplayData::Kind;
    for (const auto& model : list.referencedModels) {
        if (!model)
            continue;
        if (model->kind == Part)
            BuildPartConfiguration(doc, *model, document);
        else if (model->kind == Assembly)
            BuildAssemblyConfiguration(doc, *model, document);
        else if (model->kind == Drawing)
            BuildConfigurationTree(doc, *model, document);
    }
}

/// Of a part or an assembly. A document that has no configurations is built once, as it stands.
std::vector<CString> ConfigurationsToBuild(const CDispListsDoc& doc, const EString& fileName)
{
    // One entry rather than none, so that the caller's loop still runs once, with the name that is
    // already set.
    if (ConfigurationCount(doc, fileName) == 0)
        return {doc.currentConfigName};
    return doc.partData ? doc.GetXBRConfigurationNames(fileName.GetAsWide()) : OrderedConfigurationNames(doc);
}

} // namespace

bool BuildFirstPass(DisplayListDocument& doc, EDocument& document)
{
    const HoopsModel* model = document.GetHoopsModel();
    if (!document.GetHoopsView() || !model)
        return false;

    const SegmentScope modelSegment(model->GetModelSegmentKey());
    if (doc.partData || doc.assemblyData) {
        for (const CString& name : ConfigurationsToBuild(doc, model->GetFileName())) {
            // Must come before the build: the builders are given no name, only the document that
            // holds it.
            doc.currentConfigName = name;
            if (doc.partData)
                BuildPartConfiguration(doc, *doc.partData, document);
            else
                BuildAssemblyConfiguration(doc, *doc.assemblyData, document);
        }
    } else if (doc.drawingData) {
        BuildConfigurationTree(doc, *doc.drawingData, document);
    }
    return true;
}
