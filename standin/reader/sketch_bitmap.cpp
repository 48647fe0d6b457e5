/*
 * Gives access to a sketch picture's bytes and placement, and works out the corners of the
 * rectangle that it covers.
 */
#include "platform/reader/sketch_bitmap.h"

std::size_t moSketchBitmapData_c::getBitmapDataSize() const { return bitmapData.size(); }
std::span<const std::uint8_t> moSketchBitmapData_c::getBitmapData() const { return bitmapData; }

// The position is the bottom left corner, and the picture turns about it. At angle 0, with
// position (1, 1, 0), scaled width 2 and scaled height 3, the top right corner is (3, 4, 0).
void moSketchBitmapData_c::getTextureCorners(mgPoint_c& topLeft, mgPoint_c& topRight, mgPoint_c& bottomLeft,
                                             mgPoint_c& bottomRight) const
{
    const mgMatrix_c turn =
        mg_RotationMatrix(angle, rotateAboutX ? mgUnitVector_c::xAxis() : mgUnitVector_c::zAxis());
    const mgVector_c across = mgVector_c{width * widthScale, 0, 0} * turn;
    const mgVector_c up = mgVector_c{0, height * heightScale, 0} * turn;
    topLeft = position + up;
    topRight = topLeft + across;
    bottomLeft = position;
    bottomRight = position + across;
}

const moSketchBitmapData_c& moSketchBitmap_c::iGetData() const { return data; }
const mgXform_c& moSketchBitmap_c::iGetXform() const { return xform; }
const mgXform_c& moSketchBitmap_c::iGetViewXform() const { return viewXform; }
