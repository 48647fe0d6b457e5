#include "drawing2d/items/sketch_text.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/style/text_attributes.h"
#include "platform/foundation/format.h"
#include "platform/utilities/scene_utilities.h"

namespace {

// In a shared segment, each text's placement would move all the others too.
EString UnusedSegmentName()
{
    EString name = "sketchtext";
    // Counting from the number of children finds a free name at once, however many texts there are.
    for (int number = Graphics().ShowExistence("segments"); HoopsUtils::SegmentExists(name); ++number)
        name = LoadEString("sketchtext%d", number);
    return name;
}

} // namespace

void DrawSketchText(const SketchTextRecord& text)
{
    const SegmentScope segment(UnusedSegmentName());
    SegApplyXform(text.placement);
    HoopsUtils::InsertText(text.anchor.x, text.anchor.y, text.anchor.z, text.text, 0, 0, nullptr);
    if (text.scale > 0)
        SegScaleUniform(text.scale);
}
