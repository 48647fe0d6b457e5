/*
 * Walks a part's bodies and faces and fills one shared segment for each body and display state,
 * divided into subsegments by visual properties. The shells are entered in ProcessedItems on the
 * way, by face id and by body, and BuildDecals is given that record afterwards, so a body's
 * geometry has to come before its decals. PartContext carries what stays the same throughout one
 * call.
 */
#include "model3d/geometry/part_tessellation.h"

#include "addin/core/graphics.h"
#include "addin/core/record_numbers.h"
#include "addin/core/segments.h"
#include "model3d/appearance/decals.h"
#include "model3d/appearance/face_material.h"
#include "model3d/appearance/texture_coordinates.h"
#include "model3d/geometry/face_shell.h"
#include "model3d/geometry/shared_bodies.h"
#include "model3d/geometry/transparency.h"
#include "model3d/geometry/vertex_values.h"
#include "platform/foundation/format.h"
#include "platform/reader/callbacks.h"
#include "platform/viewer/options.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

struct PartContext {
    EDocument& document;
    int displayState;
    ProcessedItems& processedItems;
    const EmbeddedImages* embeddedImages;
    const moVisualProperties_c* partProperties; ///< Those of every body's segment.
};

/// The faces of a body that have the same visual properties share a segment.
using FaceGroups = std::unordered_map<const moVisualProperties_c*, SceneKey>;

// The map belongs to one body, so bodies do not share these subsegments. Null properties are a key
// like the others, for the faces where neither the face nor its body has any.
SceneKey FaceGroupSegment(const PartContext& context, const moVisualProperties_c* properties,
                          FaceGroups& groups)
{
    const auto [group, isNew] = groups.try_emplace(properties);
    if (isNew) {
        const SegmentScope segment(LoadEString("sub%d", RecordNumber(properties)));
        ApplyFaceMaterial(context.document, segment.Key(), properties, /*asDefault=*/false,
                          context.embeddedImages, context.partProperties);
        group->second = segment.Key();
    }
    return group->second;
}

void SetGeneratedCoordinates(const FaceShell& shell, const FaceMesh& mesh,
                             const moVisualProperties_c* properties)
{
    TexCoordGenerator generator{mesh};
    GenerateTextureCoordinates(generator, properties);
    // Without generated coordinates the shell keeps the parameters that it was built with.
    if (generator.coordinates.empty())
        return;

    // The generator gives a pair for each vertex of the mesh, so the pairs have to go through the
    // vertex map to reach the shell's.
    const auto parameters = RemapVertexParameters(shell.vertexMap, shell.vertexCount, generator.coordinates);
    Graphics().BeginGeometryEdit(shell.key);
    Graphics().SetVertexParameters(shell.key, 0, kUvWidth, parameters.uvs);
    Graphics().EndGeometryEdit();
}

void BuildFaceSegment(const PartContext& context, const uoTempBodyTessData_c& body,
                      const uoTempFaceTessData_c& face, FaceGroups& groups, BodyShells& shells)
{
    const moVisualProperties_c* own = face.getFaceVizProp(context.displayState);
    // The face's own properties win over the body's, and both may be null.
    const moVisualProperties_c* properties = own ? own : body.getBodyVizProp(context.displayState);
    const SegmentScope segment(FaceGroupSegment(context, properties, groups));

    const std::optional<FaceShell> shell = BuildFaceShell(face.mesh, face.faceId, body.keepCorners);
    // A face drawn as strip groups stops here as well: it is in the scene, but gets no generated
    // coordinates and is entered in neither record of shells.
    if (!shell)
        return;
    if (VantixOptions::GetOptions().textureMode == TextureMode::On)
        SetGeneratedCoordinates(*shell, face.mesh, properties);
    auto& faceShells = context.processedItems.faceShells;
    faceShells.insert_or_assign(faceShells.end(), face.faceId, shell->key); // Ids mostly rise.
    shells.emplace_back(face.faceId, shell->key);
}

bool IsTwoSided(const uoTempBodyTessData_c& body, const moVisualProperties_c* partProperties,
                int displayState)
{
    const auto isTransparentFace = [displayState](const auto& face) {
        return face && IsTransparent(face->getFaceVizProp(displayState));
    };
    // One transparent face is enough for the whole body, because culling is switched off on the
    // body's segment and not on the face's.
    return body.showBackFaces || IsTransparent(partProperties) ||
           IsTransparent(body.getBodyVizProp(displayState)) ||
           std::ranges::any_of(body.faces, isTransparentFace);
}

void FillBodySegment(const PartContext& context, const EString& path, const uoTempBodyTessData_c& body)
{
    const SegmentScope segment(path);
    ApplyFaceMaterial(context.document, segment.Key(), context.partProperties, /*asDefault=*/false,
                      context.embeddedImages);

    FaceGroups groups;
    BodyShells shells;
    shells.reserve(body.faces.size());
    for (const auto& face : body.faces) {
        if (face)
            BuildFaceSegment(context, body, *face, groups, shells);
    }
    // The assembly code searches this list by face id and takes the last match, which needs the
    // order by id, then key. (7, 120), (3, 110), (7, 105) become (3, 110), (7, 105), (7, 120), so
    // id 7 gives 120.
    std::ranges::sort(shells);
    context.processedItems.bodyShells[{&body, context.displayState}] = std::move(shells);

    if (IsTwoSided(body, context.partProperties, context.displayState))
        DisableBackplaneCulling();
}

void BuildBodySegment(const PartContext& context, const uoTempBodyTessData_c& body)
{
    // The scene itself tells whether the body has been built. The path names both body and state,
    // so a second component that shows the part in the same state finds the segment and adds
    // neither geometry nor the body's decals.
    const EString path = SharedBodyPath(body, context.displayState);
    if (SegIsPresent(path))
        return;
    FillBodySegment(context, path, body);
    if (EI_KT_DecalMgr_Doc* decalManager = EI_KT_DecalMgr_Doc::Get(context.document))
        BuildDecals(decalManager->GetDecalSet(), body.decals, context.processedItems, "");
}

void HandOverDecals(const PartContext& context, const uoTempPartTessData_c& part, bool withImages)
{
    EI_KT_DecalMgr_Doc* decalManager = EI_KT_DecalMgr_Doc::Get(context.document);
    if (!decalManager)
        return;
    if (const auto decals = part.decalsByDisplayState.find(context.displayState);
        decals != part.decalsByDisplayState.end())
        BuildDecals(decalManager->GetDecalSet(), decals->second, context.processedItems, "");
    if (withImages && context.embeddedImages) {
        for (const auto& [name, bytes] : *context.embeddedImages)
            decalManager->AddImage(name, bytes);
    }
}

} // namespace

bool TessellatePart(EDocument& document, const uoTempPartTessData_c* part, int displayState,
                    ProcessedItems& processedItems, const EmbeddedImages* embeddedImages)
{
    if (!part || part->bodies.empty())
        return false;

    const PartContext context{document, displayState, processedItems, embeddedImages,
                              part->getModelVizProp(displayState)};
    for (std::size_t i = 0; i < part->bodies.size(); ++i) {
        if (const auto& body = part->bodies[i])
            BuildBodySegment(context, *body);
        // The index is that of the body just handled, so four bodies report 0, 0.25, 0.5 and 0.75.
        // Null bodies count too.
        if (QXDL_Callbacks* callbacks = GetQXDL_Callbacks())
            callbacks->ReportProgress(static_cast<float>(i) / static_cast<float>(part->bodies.size()));
    }
    // The part's decals go once for each display state, the document's images once for the part.
    auto& processedParts = processedItems.processedParts;
    // Pairs sort by part first, so the lowest possible state finds the part's first entry,
    // whatever its state. This must precede the insertion, after which the part would always be
    // found. If a part comes in state 2 and then in state 5, both hand over decals, but only the
    // first hands over images.
    const auto firstState = processedParts.lower_bound({part, std::numeric_limits<int>::min()});
    const bool isNewPart = firstState == processedParts.end() || firstState->first != part;
    if (processedParts.insert({part, displayState}).second)
        HandOverDecals(context, *part, isNewPart);
    // True also when every body was there already.
    return true;
}
