// Works out an item's colours and transparency from its renderings on white and on black.
#pragma once

#include "markup/ole/rendering.h"

/// As the graphics kit takes it: red, green, blue and, when transparent, alpha, with the top row first.
struct OlePicture {
    int width = 0; ///< A multiple of four, reached by repeating the last pixel of each row.
    int height = 0;
    bool transparent = false;
    CByteArray pixels;
};

OlePicture MakeOlePicture(Renderings renderings);
