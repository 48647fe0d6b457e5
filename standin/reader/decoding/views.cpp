/*
 * Decodes saved views: transforms, section planes, the selective display settings and a thumbnail.
 * The values are stored as read, so a section plane cuts nothing and a thumbnail is not unpacked
 * at this stage.
 */
#include "standin/reader/decoding/views.h"

#include "standin/reader/decoding/geometry.h"

namespace standin {

void Decode(const JsonNode& node, SectionPlaneRecord& plane)
{
    node.Read("point", plane.point);
    node.Read("normal", plane.normal);
    node.Read("direction", plane.direction);
    node.Read("regions", plane.regions);
    node.Read("cap", plane.cap);
    node.Read("capColor", plane.capColor);
}

void Decode(const JsonNode& node, ViewRecord& view)
{
    node.Read("viewXform", view.viewXform);
    node.Read("pzXform", view.pzXform);
    node.Read("pzOptions", view.pzOptions);
    // The count has its own key and is not taken from the length of sections; the same holds for
    // selectiveCount and selectiveNames.
    node.Read("sectionCount", view.sectionCount);
    node.Read("sections", view.sections);
    node.Read("name", view.name);
    node.Read("showBits", view.showBits);
    node.Read("selective", view.selective);
    node.Read("selectiveExclude", view.selectiveExclude);
    node.Read("selectivePart", view.selectivePart);
    node.Read("selectiveCount", view.selectiveCount);
    node.Read("selectiveNames", view.selectiveNames);
    node.Read("extraOptions", view.extraOptions);
    node.Read("displayMode", view.displayMode);
    node.Read("thumbWidth", view.thumbWidth);
    node.Read("thumbHeight", view.thumbHeight);
    // The row length is read, not computed, because rows may be padded: 10 pixels at 24 bits need
    // 30 bytes, but rows aligned to four bytes take 32.
    node.Read("thumbRowBytes", view.thumbRowBytes);
    node.Read("thumbPlanes", view.thumbPlanes);
    node.Read("thumbBitsPerPixel", view.thumbBitsPerPixel);
    node.Read("thumbPixels", view.thumbPixels);
    node.Read("nameText", view.nameText);
    node.Read("annotId", view.annotId);
    node.Read("visible", view.visible);
    node.Read("current", view.current);
    node.Read("notesArea", view.notesArea);
}

} // namespace standin
