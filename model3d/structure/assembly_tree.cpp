#include "model3d/structure/assembly_tree.h"

#include "addin/core/graphics.h"
#include "addin/core/transforms.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/style/layer_attributes.h"
#include "model3d/appearance/decals.h"
#include "model3d/appearance/face_material.h"
#include "model3d/geometry/current_configuration.h"
#include "model3d/geometry/shared_bodies.h"
#include "model3d/geometry/transparency.h"
#include "model3d/structure/component_names.h"
#include "model3d/structure/layer_scope.h"
#include "platform/foundation/scene_database.h"
#include "platform/viewer/model.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace {

constexpr int kFirstVersionThatShowsConfigurations = 4100;

struct PlacedComponent {
    const ComponentRecord& record;
    const ComponentNode& node;
};

struct AssemblyContext {
    EDocument& document;
    EString modelPath;
    std::unordered_set<std::wstring_view> hiddenPaths;
    ProcessedItems& processedItems;
    /// The record that each node was made for; a node made on the way to another has none.
    std::unordered_map<const ComponentNode*, const ComponentRecord*> ownRecords;
    /// The paths below a layer where a sub-assembly's attributes have been set for another layer's sake.
    std::unordered_set<std::wstring> repeatedPaths;
};

/// A record whose path names no component gets no place.
std::vector<PlacedComponent> PlaceComponents(ComponentNode& root, const uoTempAssemblySHDDataArray_c& records)
{
    std::vector<PlacedComponent> components;
    components.reserve(records.size());
    for (const auto& record : records) {
        if (!record)
            continue;
        const ComponentNode& node = InsertComponentPath(root, SplitComponentPath(*record), *record);
        if (&node != &root)
            components.push_back({*record, node});
    }
    return components;
}

void NameComponents(const ComponentNode& root, const CDispListsDoc* doc)
{
    const bool showConfigurations =
        doc && doc->versionHistory &&
        doc->versionHistory->getCurrentVersion() >= kFirstVersionThatShowsConfigurations;
    AssignComponentNames(root, showConfigurations,
                         doc ? FindReplacedFiles(doc->path) : std::vector<ReplacedFile>());
}

bool IsHiddenInView(const AssemblyContext& context, std::wstring_view path)
{
    const std::size_t slash = path.rfind(L'/');
    const std::wstring_view parentPath = path.substr(0, slash == std::wstring_view::npos ? 0 : slash);
    return context.hiddenPaths.contains(path) || context.hiddenPaths.contains(parentPath);
}

/// The segment's path from its configuration's segment on. In a drawing, which has none, the whole path.
EString DecalPathPrefix(SceneKey segment)
{
    const EString path = EDbEnSegment(segment).GetFullPath();
    const int configuration = path.Find("config");
    return configuration < 0 ? path : path.Mid(path.Left(configuration).ReverseFind("/") + 1);
}

// Every part has been built by now, and one that came later may have taken the face's id.
void PreferOwnShell(const ComponentRecord& record, std::uint32_t faceId, ProcessedItems& processedItems)
{
    for (const auto& body : record.partTessellation->bodies) {
        const BodyShells& shells = processedItems.bodyShells[{body.get(), record.displayState}];
        const auto own = std::ranges::equal_range(shells, faceId, {}, &BodyShells::value_type::first);
        if (!own.empty())
            processedItems.faceShells[faceId] = own.back().second;
    }
}

void AimDecalsAtOwnFaces(const ComponentRecord& record, ProcessedItems& processedItems)
{
    for (const auto& decal : record.decals) {
        if (!decal)
            continue;
        for (const DecalFaceRecord& face : decal->faces)
            PreferOwnShell(record, face.faceId, processedItems);
    }
}

void HandOverDecals(const AssemblyContext& context, const ComponentRecord& record, SceneKey segment)
{
    if (record.decals.empty() || !context.processedItems.processedComponents.insert(&record).second)
        return;
    if (record.partTessellation)
        AimDecalsAtOwnFaces(record, context.processedItems);
    if (EI_KT_DecalMgr_Doc* decalManager = EI_KT_DecalMgr_Doc::Get(context.document))
        BuildDecals(decalManager->GetDecalSet(), record.decals, context.processedItems,
                    DecalPathPrefix(segment));
}

// Every placement is relative to the whole assembly, so it goes where no other component inherits it.
void PlacePart(const AssemblyContext& context, const ComponentRecord& record)
{
    const SegmentScope segment("part");
    SegApplyXform(record.transform);
    for (const auto& body : record.partTessellation->bodies) {
        if (body)
            IncludeSharedBody(context.modelPath, *body, record.displayState);
    }
}

/// What the components below the open segment inherit from the component.
void SetInheritedAttributes(const AssemblyContext& context, const ComponentRecord& record, SceneKey segment)
{
    if (!record.visible || IsHiddenInView(context, record.path))
        Graphics().SetVisibility("off");
    const moVisualProperties_c* properties = record.visualProperties.get();
    ApplyFaceMaterial(context.document, segment, properties, /*asDefault=*/true, nullptr);
    if (IsTransparent(properties))
        DisableBackplaneCulling();
}

EString LayerSegmentName(int layerIndex)
{
    LayerAttributes layer;
    GetLayerAttributes(layerIndex, layer);
    return layer.segmentName;
}

// In a drawing view every component lies below its own layer's segment, and the sub-assemblies above it
// may lie on other layers. What they hide, lock or show from behind is set again on their paths below this
// component's layer, from the top down, so that it inherits them as it would on one layer.
void RepeatSubassembliesOnLayer(AssemblyContext& context, const ComponentNode& node, const EString& layer)
{
    std::vector<const ComponentNode*> owners;
    for (const ComponentNode* owner = node.parent; owner && owner->parent; owner = owner->parent)
        owners.push_back(owner);
    for (const ComponentNode* owner : owners | std::views::reverse) {
        const auto own = context.ownRecords.find(owner);
        if (own == context.ownRecords.end() || LayerSegmentName(own->second->layer) == layer)
            continue;
        const EString path = GetComponentSegmentPath(*owner);
        if (!context.repeatedPaths.insert((layer + "/" + path).GetAsWide()).second)
            continue;
        const SegmentScope segment(path);
        SetInheritedAttributes(context, *own->second, segment.Key());
    }
}

void BuildComponent(AssemblyContext& context, const ComponentRecord& record, const ComponentNode& node)
{
    const LayerScope layer(record.layer);
    // A layer that the view skips gives no segment: its components lie beside the layers' segments, as far
    // from the sub-assemblies on a layer as the components on another layer are.
    if (g_drawingStyle.currentView)
        RepeatSubassembliesOnLayer(context, node, layer.SegmentName());
    const SegmentScope segment(GetComponentSegmentPath(node));
    SetInheritedAttributes(context, record, segment.Key());
    HandOverDecals(context, record, segment.Key());
    if (record.partTessellation)
        PlacePart(context, record);
}

} // namespace

void BuildAssemblyTree(EDocument& document, const ModelDisplayData& assembly,
                       std::span<const CString> hiddenComponents, ProcessedItems& processedItems)
{
    ComponentNode root;
    const std::vector<PlacedComponent> components =
        PlaceComponents(root, CurrentComponents(assembly.document, assembly));
    if (!g_drawingStyle.currentView)
        NameComponents(root, assembly.document);

    AssemblyContext context{document,
                            SegGetPath(document.GetHoopsModel()->GetModelSegmentKey()),
                            {hiddenComponents.begin(), hiddenComponents.end()},
                            processedItems,
                            {},
                            {}};
    for (const auto& [record, node] : components)
        context.ownRecords.try_emplace(&node, &record);
    for (const auto& [record, node] : components)
        BuildComponent(context, record, node);
}
