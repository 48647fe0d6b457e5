/*
 * Turns one OLE item into a textured mesh with a frame, in a segment of its own. DrawOleItem has
 * the item placed, rendered on white and on black and made into a picture, and only then replaces
 * what the segment shows. The image itself lies in the model's include library, and the mesh
 * refers to it by name through its face colour; that name is also the one link by which a later
 * redraw finds and deletes the old image. A running count of covered screen pixels, shared by all
 * models, makes images coarser once the allowance is used up.
 */
#include "markup/ole/item_mesh.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/primitives/primitives.h"
#include "markup/ole/picture.h"
#include "markup/ole/placement.h"
#include "platform/foundation/format.h"
#include "platform/foundation/guid.h"
#include "platform/graphics/kit_routines.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/model.h"

#include <algorithm>

namespace {

// Relative to the model's include segment, which has to be open when this path is used.
constexpr char kImageSegment[] = "Shared/Images";
/// A scene that the viewer has saved and loaded again may keep an image in any of these.
constexpr const char* kImageSegmentsToSearch[] = {kImageSegment, "texture images", "Shared/texturedefs"};

// A few bytes of a document can ask for a window full of pixels, and for that on every sheet. Beyond the
// allowance the resolution falls so fast that all further images together take no more than as much again.
constexpr double kPixelAllowance = 64 << 20;
// Counts pixels of the screen, not of the bitmaps, and grows until RenewOlePixelAllowance resets
// it.
double g_screenPixelsCovered = 0;

std::optional<OlePlacement> PlaceWithinAllowance(HoopsModel& model, const mgBBox_c& box, RenderScale scale)
{
    // With twice the allowance covered this is 2: an item of 1000 by 800 screen pixels gets a
    // bitmap of about 500 by 400, a quarter of the pixels. Up to the allowance it stays 1.
    const double coarseness = std::max(g_screenPixelsCovered / kPixelAllowance, 1.0);
    scale.horizontalDivisor *= coarseness;
    scale.verticalDivisor *= coarseness;

    std::optional<OlePlacement> placement = PlaceOleItem(model, box, scale);
    if (placement) {
        // Multiplying by the coarsened divisors undoes the division, so the item above still
        // counts as about 800,000 pixels. Counting the smaller bitmap instead would let the
        // coarseness rise too slowly to bound the total.
        g_screenPixelsCovered += (placement->mapping.width * scale.horizontalDivisor) *
                                 (placement->mapping.height * scale.verticalDivisor);
    }
    return placement;
}

// The images of all items share one segment and are told apart by name alone, so each insertion
// takes a fresh GUID.
EString NewImageName()
{
    const EGUID id = EGUID::CreateGUID();
    const auto& tail = id.data4;
    return LoadEString("image-%08lX-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                       id.data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
}

// False when the segment is absent or has no such image, which sends the caller on to the next
// place.
bool DeleteImageByName(const char* segment, const std::string& name)
{
    if (!SegIsPresent(segment))
        return false;
    for (const SceneKey image : FindContents(segment, "images")) {
        if (HC_Show_Image_Name(image) == name) {
            Graphics().DeleteByKey(image);
            return true;
        }
    }
    return false;
}

void RemoveOldOleImage(HoopsModel& model)
{
    for (const SceneKey mesh : FindContents(".", "mesh"))
        Graphics().DeleteByKey(mesh);
    // InsertOleImageMesh stored the image's name as the face colour. It has to be read before the
    // colour is unset, and while the item's segment is still the open one.
    const EString name = HoopsUtils::GetFaceColorString();
    Graphics().UnsetColor();
    if (name.IsEmpty())
        return;

    // Opened only after the work on the item's segment, because from here on the open segment is
    // the library.
    const SegmentScope library(model.includeKey);
    for (const char* segment : kImageSegmentsToSearch) {
        if (DeleteImageByName(segment, name.GetAsUTF8()))
            break;
    }
    // The name leaves the list it was added to, not that of whichever view happens to be current.
    model.RemoveFromTextureList(name);
}

// Returns the image's name.
EString InsertOleImage(const HoopsModel& model, const OlePicture& picture)
{
    EString name = NewImageName();
    // The format has to agree with the picture's bytes: four per pixel with alpha, three without.
    const EString format = LoadEString(
        "%s, name = %s,texture options = (tiling=clamp,no down sampling,decimation filter = anisotropic )",
        picture.transparent ? "rgba" : "rgb", name);
    const SegmentScope library(model.includeKey);
    const SegmentScope images(kImageSegment);
    Graphics().InsertImage({}, format.GetAsUTF8(), picture.width, picture.height, picture.pixels);
    return name;
}

void InsertOleImageMesh(HoopsModel& model, const mgBBox_c& box, const OlePicture& picture,
                        const TextureCoordinates& textureCoordinates)
{
    Graphics().SetVisibility("edges=off, faces=on");
    const EString imageName = InsertOleImage(model, picture);

    const HPoint low = ToScenePoint(box.low);
    const HPoint high = ToScenePoint(box.high);
    // Lower left, lower right, upper left, upper right: the order in which placement lists the
    // texture coordinates. All four take the low z, so the mesh is flat even if the box is not.
    const float corners[] = {low.x, low.y,  low.z, high.x, low.y,  low.z,
                             low.x, high.y, low.z, high.x, high.y, low.z};
    Graphics().SetVertexParameters(Graphics().InsertMesh(2, 2, corners), 0, 2, textureCoordinates);
    // Ties the mesh to its image, and is what RemoveOldOleImage reads back later.
    Graphics().SetColor("faces=" + imageName.GetAsUTF8());
    model.AddToTextureList(imageName);

    Graphics().SetRenderingOptions("hlro=(render faces=on)");
    Graphics().SetRenderingOptions("no display lists");
    Graphics().SetColor("ambient=white, faces = (transmission = (r=0.0001 g=0.0001 b=0.0001))");
    Graphics().SetRenderingOptions("attribute lock=color=geometry");
}

void DrawFrame(const mgBBox_c& box)
{
    // The lines outlast a regeneration, but their colour goes with the old image's.
    Graphics().SetColorByValue("lines", "RGB", 0, 0, 0);
    if (!FindContents(".", "line").empty())
        return;

    const double z = box.high.z;
    const mgPoint_c corners[] = {{box.low.x, box.low.y, z},
                                 {box.low.x, box.high.y, z},
                                 {box.high.x, box.high.y, z},
                                 {box.high.x, box.low.y, z}};
    // The modulo joins the last corner to the first and so closes the frame.
    for (std::size_t i = 0; i < std::size(corners); ++i)
        SegDrawLine(corners[i], corners[(i + 1) % std::size(corners)], /*infinite=*/false);
}

// The item must have passed IsDrawable, as its box is dereferenced unchecked.
bool RenderOleItemImage(HoopsModel& model, CRectItem& item, const EString& segmentName,
                        const RenderScale& scale)
{
    const std::optional<OlePlacement> placement = PlaceWithinAllowance(model, *item.getBBox(), scale);
    if (!placement)
        return false;
    std::optional<Renderings> renderings = RenderOnWhiteAndBlack(item, placement->mapping);
    if (!renderings)
        return false;
    const OlePicture picture = MakeOlePicture(std::move(*renderings));

    // Nothing in the scene is touched before the picture is complete, so a failure above leaves
    // the old image standing. Removal comes before insertion because it deletes every mesh in the
    // segment.
    const SegmentScope segment(segmentName);
    RemoveOldOleImage(model);
    InsertOleImageMesh(model, *item.getBBox(), picture, placement->textureCoordinates);
    return true;
}

} // namespace

// Also decides which positions count when a regeneration matches items to segments, so a change
// here affects that matching too.
bool IsDrawable(const CRectItem* item) { return item && item->drawFlag && item->getBBox(); }

void DrawOleItem(HoopsModel& model, CRectItem* item, int index, const RenderScale& scale)
{
    const EString segmentName = LoadEString("ole%d", index);
    if (!IsDrawable(item) || !RenderOleItemImage(model, *item, segmentName, scale))
        return;
    // Opened anew, as the scope inside RenderOleItemImage has ended. An item without an image gets
    // no frame either.
    const SegmentScope segment(segmentName);
    DrawFrame(*item->getBBox());
}

void RenewOlePixelAllowance() { g_screenPixelsCovered = 0; }
