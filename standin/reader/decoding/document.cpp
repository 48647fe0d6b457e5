/*
 * Builds a whole CDispListsDoc from the root JSON node. The general settings are read first, then
 * the one model of the document, be it part, assembly or drawing, and last the configurations with
 * their index by name. ReadModel and ReadConfigurations hold the steps that go beyond copying a
 * key into a field: they set the kind, the link back to the document and the lookup table.
 */
#include "standin/reader/decoding/document.h"

#include "standin/reader/decoding/display_items.h"
#include "standin/reader/decoding/drawing.h"
#include "standin/reader/decoding/geometry.h"
#include "standin/reader/decoding/render_scene.h"
#include "standin/reader/decoding/sketch_bitmap.h"
#include "standin/reader/decoding/styles.h"
#include "standin/reader/decoding/tessellation.h"
#include "standin/reader/decoding/views.h"

namespace standin {

void Decode(const JsonNode& node, ModelDisplayData& model)
{
    // For the document's own model this value does not last: ReadModel overwrites it with the kind
    // that belongs to the key the model was found under.
    node.Read("kind", model.kind);
    node.Read("lineFontMgr", model.lineFontMgr);
    node.Read("bodies", model.bodies);
    node.Read("components", model.components);
    node.Read("modelXform", model.modelXform);
    node.Read("bounds", model.bounds);
    node.Read("lights", model.lights);
    node.Read("scene", model.scene);
    node.Read("viewBuckets", model.viewBuckets);
    node.Read("layoutBuckets", model.layoutBuckets);
    node.Read("referencedModels", model.referencedModels);
    node.Read("layerMgr", model.layerMgr);
    node.Read("sheets", model.sheets);
    node.Read("activeSheet", model.activeSheet);
    node.Read("oleItemSheets", model.oleItemSheets);
    node.Read("views", model.views);
    node.Read("viewModels", model.viewModels);
    node.Read("viewBodyIds", model.viewBodyIds);
    node.Read("viewHiddenComponents", model.viewHiddenComponents);
}

void Decode(const JsonNode& node, moVersionHistory_c& history)
{
    node.Read("currentVersion", history.currentVersion);
    node.Read("modeCode", history.modeCode);
}

void Decode(const JsonNode& node, PropertyLink& link)
{
    node.Read("name", link.name);
    node.Read("reference", link.reference);
}

// Carries its own bodies, components and buckets, under the same key names as ModelDisplayData.
// Nothing is copied over from the model when a configuration lacks one of them.
void Decode(const JsonNode& node, ConfigurationData& configuration)
{
    node.Read("name", configuration.name);
    node.Read("bodies", configuration.bodies);
    node.Read("components", configuration.components);
    node.Read("viewBuckets", configuration.viewBuckets);
    node.Read("layoutBuckets", configuration.layoutBuckets);
}

namespace {

// Allows at most one of the three models. A document with none passes, leaving all three pointers
// null.
void ReadModel(const JsonNode& node, CDispListsDoc& document)
{
    using enum ModelDisplayData::Kind;
    int modelCount = 0;
    // The count is captured by reference, so it runs on across the three calls below.
    const auto read = [&](std::string_view key, std::unique_ptr<ModelDisplayData>& model, auto kind) {
        node.Read(key, model);
        if (!model)
            return;
        // With partData and assemblyData both present, the first call brings the count to 1 and
        // the second to 2, which throws. By then the document is partly filled, so a caller that
        // catches the error should discard it.
        if (++modelCount > 1)
            throw DecodingError("a document of two kinds");
        model->kind = kind;
        // The model refers back to the document by address and does not own it, so the document
        // must stay where it is for as long as this link is used.
        model->document = &document;
    };
    read("partData", document.partData, Part);
    read("assemblyData", document.assemblyData, Assembly);
    read("drawingData", document.drawingData, Drawing);
}

void ReadConfigurations(const JsonNode& node, CDispListsDoc& document)
{
    node.Read("activeConfigName", document.activeConfigName);
    node.Read("configNamesByIndex", document.configNamesByIndex);
    node.Read("configOrder", document.configOrder);
    node.Read("annotVisibilityByConfig", document.annotVisibilityByConfig);
    node.Read("configurations", document.configurations);
    // Must come before the loop, which dereferences each entry. GetXBRConfigurationNames relies on
    // it as well.
    std::erase(document.configurations, nullptr);
    // Indexes the configurations by name with plain pointers. The configurations list remains the
    // owner, so removing an entry from it later would leave its pointer here dangling.
    for (const auto& configuration : document.configurations)
        document.configResults.emplace(configuration->name, configuration.get());
}

} // namespace

void Decode(const JsonNode& node, CDispListsDoc& document)
{
    node.Read("versionHistory", document.versionHistory);
    node.Read("displayCode", document.displayCode);
    node.Read("displayFlag", document.displayFlag);
    node.Read("lengthUnit", document.lengthUnit);
    node.Read("angleUnit", document.angleUnit);
    node.Read("reorientXform", document.reorientXform);
    node.Read("lineStyleMgr", document.lineStyleMgr);
    node.Read("embeddedImages", document.embeddedImages);
    node.Read("sketchBitmaps", document.sketchBitmaps);
    node.Read("namedViews", document.namedViews);
    node.Read("namedViews3D", document.namedViews3D);
    node.Read("annotationViews", document.annotationViews);
    node.Read("showBits", document.showBits);
    node.Read("referenceMap", document.referenceMap);
    node.Read("dynamicItemData", document.dynamicItemData);
    ReadModel(node, document);
    ReadConfigurations(node, document);
}

} // namespace standin
