/*
 * Decodes the edges of drawings and the sheets and views that show them. Polylines go into
 * BucketData, that goes into a uiViewBucket_c together with its pens, and sheets and views each
 * take in a bucket. BucketObject is the one place with a choice: it becomes either a single bucket
 * or an array of wireframe components, depending on the keys present.
 */
#include "standin/reader/decoding/drawing.h"

#include "standin/reader/decoding/display_items.h"
#include "standin/reader/decoding/geometry.h"
#include "standin/reader/decoding/styles.h"

namespace standin {

void Decode(const JsonNode& node, moLineViz_c& look)
{
    node.Read("lineStyleName", look.lineStyleName);
    node.Read("width", look.width);
    node.Read("color", look.color);
    node.Read("visible", look.visible);
}

// The id is read from the JSON and not taken from the polyline's position in its list, so
// reordering a list leaves the ids as they were.
void Decode(const JsonNode& node, gcBucketPoly_c& polyline)
{
    node.Read("points", polyline.points);
    node.Read("lineViz", polyline.lineViz);
    node.Read("id", polyline.id);
    node.Read("newRegion", polyline.newRegion);
}

// Keeps each class of edge in a list of its own, with visible and hidden tangent and explode edges
// apart. A polyline's class is thus given by the list that holds it.
void Decode(const JsonNode& node, BucketData& data)
{
    node.Read("silhouette", data.silhouette);
    node.Read("hiddenSilhouette", data.hiddenSilhouette);
    node.Read("wire", data.wire);
    node.Read("hidden", data.hidden);
    node.Read("hatch", data.hatch);
    node.Read("auxiliary", data.auxiliary);
    node.Read("tangentVisible", data.tangentVisible);
    node.Read("tangentHidden", data.tangentHidden);
    node.Read("explodeVisible", data.explodeVisible);
    node.Read("explodeHidden", data.explodeHidden);
    node.Read("solidFill", data.solidFill);
    node.Read("firstItems", data.firstItems);
    node.Read("secondItems", data.secondItems);
    node.Read("hasSourceReference", data.hasSourceReference);
}

// The pens sit beside the data, not inside it. There are pens for silhouette, visible, hidden,
// hatch and auxiliary edges, and none is read for the tangent and explode lists. The source
// reference flag is read here and again in BucketData, as two independent values.
void Decode(const JsonNode& node, uiViewBucket_c& bucket)
{
    node.Read("flags", bucket.flags);
    node.Read("mode", bucket.mode);
    node.Read("silhouettePen", bucket.silhouettePen);
    node.Read("visiblePen", bucket.visiblePen);
    node.Read("hiddenPen", bucket.hiddenPen);
    node.Read("hatchPen", bucket.hatchPen);
    node.Read("auxiliaryPen", bucket.auxiliaryPen);
    node.Read("data", bucket.data);
    node.Read("sublists", bucket.sublists);
    node.Read("hasSourceReference", bucket.hasSourceReference);
}

// Pairs a bucket with its placement. The placement is stored and not applied to the points during
// decoding.
void Decode(const JsonNode& node, WireframeComponent& component)
{
    node.Read("placement", component.placement);
    node.Read("bucket", component.bucket);
}

void Decode(const JsonNode& node, BucketObject& entry)
{
    // Leaves the entry as it was, so that a null in the JSON stays distinct from a bucket that is
    // present but empty.
    if (node.IsNull())
        return;
    // The presence of the key decides, not its content: an empty components list still selects the
    // array, while an object without the key is read as a bucket in its own right. A key named
    // components must therefore not be added to uiViewBucket_c.
    if (const std::optional<JsonNode> components = node.Find("components"))
        Decode(*components, entry.emplace<uoTempAssemblyWFRDataArray_c>());
    else
        Decode(node, entry.emplace<uiViewBucket_c>());
}

void Decode(const JsonNode& node, SheetData& sheet)
{
    node.Read("width", sheet.width);
    node.Read("height", sheet.height);
    node.Read("name", sheet.name);
    node.Read("parallelLineMode", sheet.parallelLineMode);
    node.Read("bucket", sheet.bucket);
}

// Color, line style and width are stored together with the flags, ownPen and skip; which of them
// take effect is not settled here.
void Decode(const JsonNode& node, LayerDisplayRecord& display)
{
    node.Read("layer", display.layer);
    node.Read("flags", display.flags);
    node.Read("color", display.color);
    node.Read("lineStyleIndex", display.lineStyleIndex);
    node.Read("width", display.width);
    node.Read("lineFonts", display.lineFonts);
    node.Read("ownPen", display.ownPen);
    node.Read("skip", display.skip);
}

// Names its polylines by id instead of holding them, so the polylines themselves are read with the
// bucket.
void Decode(const JsonNode& node, ViewLayer& layer)
{
    node.Read("polylineIds", layer.polylineIds);
    node.Read("display", layer.display);
}

// The view transform and the sheet transform are kept apart and not multiplied together. Display
// settings arrive both by layer and by polyline id, and both are stored without merging.
void Decode(const JsonNode& node, CDrwgDisplayLists::uiView_c& view)
{
    node.Read("type", view.type);
    node.Read("sheetIndex", view.sheetIndex);
    node.Read("viewXform", view.viewXform);
    node.Read("sheetXform", view.sheetXform);
    node.Read("scaleHint", view.scaleHint);
    node.Read("displayMode", view.displayMode);
    node.Read("tangentEdgesRemoved", view.tangentEdgesRemoved);
    node.Read("tangentEdgesWithFont", view.tangentEdgesWithFont);
    node.Read("shaded", view.shaded);
    node.Read("withEdges", view.withEdges);
    node.Read("bucket", view.bucket);
    node.Read("layers", view.layers);
    node.Read("displayByPolylineId", view.displayByPolylineId);
    node.Read("boundary", view.boundary);
    node.Read("breakRegions", view.breakRegions);
    node.Read("breakOffsets", view.breakOffsets);
}

} // namespace standin
