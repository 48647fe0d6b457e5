/*
 * Turns each decal of the reader into a viewer record with its mapping, mask, texture and
 * material, then lists the faces under it. Listing a face also changes the scene: its shell is
 * moved into a decal segment, and the record refers to the face by that segment's path. The shells
 * must therefore exist in processedItems before BuildDecals runs.
 */
#include "model3d/appearance/decals.h"

#include "model3d/appearance/material_records.h"
#include "model3d/appearance/viewer_values.h"
#include "platform/foundation/format.h"
#include "platform/foundation/scene_database.h"

#include <algorithm>

namespace {

using MaskType = EKT_Data_Decal::EKT_Data_Decal_MaskType;

// Moves the face's shell into a segment of its own on first use. Empty for a face that has no shell.
EString GetDecalFaceSegmentPath(std::uint32_t faceId, const ProcessedItems& processedItems)
{
    const auto found = processedItems.faceShells.find(faceId);
    if (found == processedItems.faceShells.end())
        return {};

    const EDbEnShell shell(found->second);
    // A face under several decals is moved once; later decals find its shell already below a decal
    // segment. Face 12 goes into decal_12 under its former parent.
    if (shell.GetParent().GetFullPath().FindNoCase("/decal_") < 0)
        shell.Move(
            shell.GetParent().GetSubSegment(LoadEString("decal_%d", static_cast<std::int32_t>(faceId))));

    const EString path = shell.GetParent().GetFullPath();
    // A path through a shared segment is cut to begin there: /a/shared/b/decal_12 becomes
    // shared/b/decal_12.
    const int shared = path.FindNoCase("/shared/");
    return shared < 0 ? path : path.Mid(shared + 1);
}

void SetMapping(const DecalRecord& decal, EKT_Data_Decal& record)
{
    record.SetTextureMappingMode(EKT_Data_Decal::EKT_Data_Decal_MappingType{decal.mappingType});
    record.SetUDir(ToViewerPoint(decal.uDir));
    record.SetVDir(ToViewerPoint(decal.vDir));
    record.SetCenter(ToViewerPoint(decal.center));
    record.SetFaceWidth(decal.faceWidth);
}

MaskType MaskTypeOf(const DecalRecord& decal)
{
    // An image file takes precedence over colours, though SetMask still hands over the colours.
    if (!decal.maskFile.empty())
        return MaskType::Image;
    return decal.colorMasks.empty() ? MaskType::None : MaskType::Colors;
}

void SetMask(const DecalRecord& decal, EKT_Data_Decal& record)
{
    record.SetMaskFilename(decal.maskFile);
    record.SetMaskType(MaskTypeOf(decal));
    record.SetMaskInvert(decal.maskInvert);
    for (const std::uint32_t color : decal.colorMasks)
        record.AddColorMask(ToViewerColor(color));
}

void SetLook(const DecalRecord& decal, EKT_Data_Decal& record)
{
    EKT_Data_Texture& texture = record.TextureProperties();
    FillTextureRecord(&decal.texture, texture);
    // Has to follow FillTextureRecord, which sets the scale that is negated here. One mirrored
    // face flips the texture for the whole decal.
    if (std::ranges::any_of(decal.faces, &DecalFaceRecord::mirrored))
        texture.SetTextureUScale(-texture.GetTextureUScale());
    FillMaterialRecord(&decal.material, record.MaterialProperties(), 0, /*requireAppearance=*/false);
}

} // namespace

void BuildDecals(EKT_Data_DecalSet& decalSet, const DecalList& decals, const ProcessedItems& processedItems,
                 const EString& pathPrefix)
{
    for (const auto& decal : decals) {
        if (!decal)
            continue;
        EKT_Data_Decal& record = decalSet.AddDecal();
        SetMapping(*decal, record);
        SetMask(*decal, record);
        SetLook(*decal, record);
        for (const DecalFaceRecord& face : decal->faces) {
            record.AddDecalFace({.faceId = static_cast<std::int32_t>(face.faceId),
                                 .segmentPath = GetDecalFaceSegmentPath(face.faceId, processedItems),
                                 .pathPrefix = pathPrefix,
                                 .values = face.values});
        }
    }
}
