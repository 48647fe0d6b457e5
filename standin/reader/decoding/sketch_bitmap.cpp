/*
 * Decodes pictures placed in sketches. The picture record holds two transforms, and the data
 * nested in it holds the placement values, the name and the bitmap itself.
 */
#include "standin/reader/decoding/sketch_bitmap.h"

#include "standin/reader/decoding/geometry.h"

namespace standin {

void Decode(const JsonNode& node, moSketchBitmapData_c& data)
{
    node.Read("position", data.position);
    node.Read("heightScale", data.heightScale);
    node.Read("widthScale", data.widthScale);
    node.Read("angle", data.angle);
    // The size and the two scale factors are stored separately and not multiplied here.
    node.Read("width", data.width);
    node.Read("height", data.height);
    node.Read("rotateAboutX", data.rotateAboutX);
    node.Read("name", data.name);
    node.Read("isInkMarkup", data.isInkMarkup);
    node.Read("sheetNumber", data.sheetNumber);
    node.Read("bitmapData", data.bitmapData);
}

void Decode(const JsonNode& node, moSketchBitmap_c& picture)
{
    node.Read("data", picture.data);
    node.Read("xform", picture.xform);
    node.Read("viewXform", picture.viewXform);
}

} // namespace standin
