/*
 * Builds a textured mesh for each usable picture, in one segment for a model or in one or more
 * sheet segments for a drawing. The image is made once per picture and carries its name inside its
 * format text. After the mesh is inserted, that name is read back from the graphics system and
 * added to the model's texture list. Models place the picture by its four corners, drawings by
 * centre and size.
 */
#include "model3d/appearance/sketch_pictures.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "model3d/appearance/image_names.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"
#include "platform/foundation/scene_database.h"

namespace {

constexpr std::size_t kLeastBytesPerPixel = 3;

// Widened before the multiplication, so that the product is formed in 64 bits.
std::uint64_t PixelCount(const moSketchBitmapData_c& data) { return std::uint64_t{data.width} * data.height; }
bool IsEmpty(const moSketchBitmapData_c& data)
{
    return data.getBitmapDataSize() == 0 || PixelCount(data) == 0;
}

EDbImage NamedImage(const moSketchBitmapData_c& data)
{
    // Dividing the byte count avoids a product that could overflow. 10 by 10 pixels need 300
    // bytes: 299 / 3 is 99, less than 100, and raises.
    if (PixelCount(data) > data.getBitmapDataSize() / kLeastBytesPerPixel)
        throw CInvalidArgException("a sketch picture with too few bytes");
    EDbImage image(static_cast<int>(data.width), static_cast<int>(data.height), data.getBitmapData());
    // The name must stay the last option and hold no equals sign, because TextureNameOf takes what
    // follows the last one. SafeImageName replaces that sign, and the comma that would begin
    // another option.
    image.SetFormat(image.GetFormat() + ", name=" + SafeImageName(data.name));
    return image;
}

// A drawing's picture goes onto its own sheet. One whose number names no sheet is shown on every sheet, as
// an embedded object is, each in that sheet's own segment, so that the sheet's visibility governs it.
std::vector<EString> PictureSegmentPaths(const CDispListsDoc& doc, const moSketchBitmapData_c& data,
                                         int index)
{
    if (!doc.drawingData)
        return {LoadEString("config0/sheet0/view0/sketchbitmaps/sketchbitmap%i", index)};
    const auto path = [index](std::size_t sheet) {
        return LoadEString("sheet%i/sketchbitmaps/sketchbitmap%i", static_cast<int>(sheet), index);
    };
    const std::size_t sheetCount = doc.drawingData->sheets.size();
    // Sheet numbers count from 1 and segments from 0, so number 3 goes to sheet2. Number 0, or one
    // above the count, goes to all sheets; a drawing without sheets yields no path and so no
    // picture.
    if (data.sheetNumber >= 1 && data.sheetNumber <= sheetCount)
        return {path(data.sheetNumber - 1)};
    std::vector<EString> paths;
    paths.reserve(sheetCount);
    for (std::size_t sheet = 0; sheet < sheetCount; ++sheet)
        paths.push_back(path(sheet));
    return paths;
}

EDbEnMesh PlaceInModel(const EDbEnSegment& segment, const moSketchBitmap_c& picture, const EDbImage& image,
                       bool inAssembly)
{
    // The corners start as a unit square, which remains for any corner that getTextureCorners does
    // not change.
    mgPoint_c topLeft{0, 1, 0};
    mgPoint_c topRight{1, 1, 0};
    mgPoint_c bottomLeft{0, 0, 0};
    mgPoint_c bottomRight{1, 0, 0};
    picture.iGetData().getTextureCorners(topLeft, topRight, bottomLeft, bottomRight);

    // The view transform goes onto the segment, and just for an assembly. The picture's own
    // transform is worked into the corners below in either case.
    if (inAssembly)
        EDbAtTransform(segment).Set({picture.iGetViewXform().getGLData()});
    const auto placed = [&](const mgPoint_c& corner) { return ToScenePoint(corner * picture.iGetXform()); };
    return segment.InsertImageAsMesh(placed(topRight), placed(topLeft), placed(bottomRight),
                                     placed(bottomLeft), image, true);
}

// A picture's own turn takes the place of its transform.
EGeoMatrix SheetMatrix(const moSketchBitmap_c& picture)
{
    const moSketchBitmapData_c& data = picture.iGetData();
    EGeoMatrix matrix{picture.iGetXform().getGLData()};
    if (data.angle != 0) {
        const EGeoPoint axis = data.rotateAboutX ? EGeoPoint{1, 0, 0} : EGeoPoint{0, 0, 1};
        matrix.SetToOffAxisRotation(static_cast<float>(data.angle), axis, ToScenePoint(data.position));
    }
    // Appended after the choice above, so the view transform applies to a turned picture too.
    // Setting the rotation later would discard it.
    matrix.Append({picture.iGetViewXform().getGLData()});
    return matrix;
}

EDbEnMesh PlaceOnSheet(const EDbEnSegment& segment, const moSketchBitmap_c& picture, const EDbImage& image)
{
    const moSketchBitmapData_c& data = picture.iGetData();
    const auto width = static_cast<float>(data.width * data.widthScale);
    const auto height = static_cast<float>(data.height * data.heightScale);
    // The position is a corner, while the mesh is inserted by its centre: a 4 by 2 picture at (10,
    // 20) is centred on (12, 21). A turn from SheetMatrix pivots on that corner, not on the
    // centre.
    const mgPoint_c center = data.position + mgVector_c{width / 2, height / 2, 0};

    EDbAtTransform(segment).Set(SheetMatrix(picture));
    return segment.InsertImageAsMesh(ToScenePoint(center), width, height, image, true);
}

// The name is the last option of the image's format.
EString TextureNameOf(const EDbEnMesh& mesh)
{
    const std::string format = Graphics().ShowImageSize(mesh.GetTextureImage().GetID()).format;
    return Graphics().ParseString(format, "=", -1);
}

void BuildPicture(const CDispListsDoc& doc, const moSketchBitmap_c& picture, int index, HoopsModel& model)
{
    const moSketchBitmapData_c& data = picture.iGetData();
    // Made before a segment is opened, so a picture with too few bytes raises without leaving an
    // empty segment behind.
    const EDbImage image = NamedImage(data);

    for (const EString& path : PictureSegmentPaths(doc, data, index)) {
        // The calls below that name no segment act on the open one, so they must stay within this
        // scope.
        const SegmentScope scope(path);
        const EDbEnSegment segment(scope.Key());
        const EDbEnMesh mesh = doc.drawingData
                                   ? PlaceOnSheet(segment, picture, image)
                                   : PlaceInModel(segment, picture, image, doc.assemblyData != nullptr);
        // Markup names count from 1, while the segment names use the index from 0.
        if (data.isInkMarkup)
            SegSetOption("InkMarkupName", LoadEString("Markup%i", index + 1));
        Graphics().SetVisibility("edges=off, markers=off, lights=off");
        Graphics().SetRenderingOptions("general displacement = -1, hlro=(render faces=on)");
        model.AddToTextureList(TextureNameOf(mesh));
    }
}

} // namespace

bool BuildSketchPictures(const CDispListsDoc& doc, HoopsModel& model)
{
    for (int index = 0; const auto& picture : doc.sketchBitmaps) {
        if (picture && !IsEmpty(picture->iGetData()))
            BuildPicture(doc, *picture, index, model);
        // Skipped pictures use up a number too, so a segment's number is the picture's place in
        // the document's list.
        ++index;
    }
    // True even when every listed picture was null or empty and nothing was built.
    return !doc.sketchBitmaps.empty();
}
