// A picture that is placed in a sketch or on a sheet.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/reader/geometry.h"

#include <span>

/// The width and the height are as the document states them, whatever the bytes hold.
struct moSketchBitmapData_c {
    std::size_t getBitmapDataSize() const;
    /// Three or four bytes a pixel, top row first.
    std::span<const std::uint8_t> getBitmapData() const;
    void getTextureCorners(mgPoint_c& topLeft, mgPoint_c& topRight, mgPoint_c& bottomLeft,
                           mgPoint_c& bottomRight) const;

    mgPoint_c position;     ///< Of the bottom left corner.
    double heightScale = 1; ///< The height of one row of pixels in the model.
    double widthScale = 1;
    double angle = 0; ///< In radians, about the position.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool rotateAboutX = false; ///< Else the angle turns about z.
    CString name;
    bool isInkMarkup = false;
    std::uint32_t sheetNumber = 1; ///< Counts from 1.
    CByteArray bitmapData;
};

struct moSketchBitmap_c {
    const moSketchBitmapData_c& iGetData() const;
    const mgXform_c& iGetXform() const;
    const mgXform_c& iGetViewXform() const;

    moSketchBitmapData_c data;
    mgXform_c xform;
    mgXform_c viewXform;
};
