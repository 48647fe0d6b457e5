/*
 * Turns JSON into display items whose payload class depends on the item's type. The overload for
 * uoDisplayItem_c, the one the header declares, reads the type, looks it up in kPayloadClasses and
 * has the matching MakeRecord instance build the payload. The other overloads each fill one
 * record, one key per field. AnnotationEntityRecord has no row in the table because it is read as
 * part of AnnotationBeginRecord. The constant table is the sole state that calls share.
 */
#include "standin/reader/decoding/display_items.h"

#include "platform/reader/item_records.h"
#include "standin/reader/decoding/geometry.h"
#include "standin/reader/decoding/styles.h"

#include <algorithm>

namespace standin {

void Decode(const JsonNode& node, MarkerRecord& marker)
{
    node.Read("point", marker.point);
    node.Read("style", marker.style);
}

void Decode(const JsonNode& node, LineRecord& line)
{
    node.Read("start", line.start);
    node.Read("end", line.end);
    node.Read("flags", line.flags);
}

// No radius is read; it follows from the points. With center (0,0,0) and start (2,0,0), for
// example, the radius is 2. The normal settles which way round the arc runs, which the three
// points alone leave open.
void Decode(const JsonNode& node, CircleRecord& circle)
{
    node.Read("start", circle.start);
    node.Read("end", circle.end);
    node.Read("center", circle.center);
    node.Read("normal", circle.normal);
    node.Read("filled", circle.filled);
}

// Unlike the circle, the axes are given outright, each as a direction with a separate length, so
// the lengths are not to be taken from the size of the direction vectors.
void Decode(const JsonNode& node, EllipseRecord& ellipse)
{
    node.Read("start", ellipse.start);
    node.Read("end", ellipse.end);
    node.Read("center", ellipse.center);
    node.Read("majorDirection", ellipse.majorDirection);
    node.Read("minorDirection", ellipse.minorDirection);
    node.Read("majorLength", ellipse.majorLength);
    node.Read("minorLength", ellipse.minorLength);
}

void Decode(const JsonNode& node, ParabolaRecord& parabola)
{
    node.Read("focus", parabola.focus);
    node.Read("vertex", parabola.vertex);
    node.Read("start", parabola.start);
    node.Read("end", parabola.end);
    node.Read("normal", parabola.normal);
}

void Decode(const JsonNode& node, PolylineRecord& polyline) { node.Read("points", polyline.points); }

void Decode(const JsonNode& node, PolygonRecord& polygon)
{
    node.Read("filled", polygon.filled);
    node.Read("points", polygon.points);
}

// Color can arrive as an index, as a second index or as a direct color. All three are stored side
// by side, and the choice between them is not made here.
void Decode(const JsonNode& node, PenRecord& pen)
{
    node.Read("colorIndex", pen.colorIndex);
    node.Read("secondColorIndex", pen.secondColorIndex);
    node.Read("directColor", pen.directColor);
    node.Read("style", pen.style);
    node.Read("width", pen.width);
    node.Read("lineFontType", pen.lineFontType);
}

// This is the payload of DIT_LineStyle, whereas DIT_Pen uses PenRecord. It refers to its line
// style by name as well as by number, and no lookup of either takes place during decoding.
void Decode(const JsonNode& node, uoDisplayUserPen_c& pen)
{
    node.Read("color", pen.color);
    node.Read("width", pen.width);
    node.Read("styleNumber", pen.styleNumber);
    node.Read("layer", pen.layer);
    node.Read("lineStyleName", pen.lineStyleName);
}

// Shared by DIT_Font and DIT_FontAlt, so a key added here applies to both types.
void Decode(const JsonNode& node, FontRecord& font)
{
    node.Read("height", font.height);
    node.Read("pixelSize", font.pixelSize);
    node.Read("angle", font.angle);
    node.Read("lineSpacing", font.lineSpacing);
    node.Read("styleFlags", font.styleFlags);
    node.Read("tlValue", font.tlValue);
    node.Read("widthFactor", font.widthFactor);
    node.Read("wrapWidth", font.wrapWidth);
    node.Read("faceName", font.faceName);
}

// Shared by DIT_TextBlock and DIT_TextBlockAlt. The box mode is read apart from the box width and
// height, so the sizes are stored whatever the mode says.
void Decode(const JsonNode& node, TextBlockRecord& block)
{
    node.Read("anchor", block.anchor);
    node.Read("lineHeight", block.lineHeight);
    node.Read("angle", block.angle);
    node.Read("anchorKind", block.anchorKind);
    node.Read("flip", block.flip);
    node.Read("boxMode", block.boxMode);
    node.Read("boxWidth", block.boxWidth);
    node.Read("boxHeight", block.boxHeight);
    node.Read("text", block.text);
}

// Differs from SketchTextRecord in its keys: this one has position, transform, angle and advances,
// where the other has anchor and placement. JSON for one type therefore cannot be relabelled as
// the other.
void Decode(const JsonNode& node, TextRecord& text)
{
    node.Read("position", text.position);
    node.Read("transform", text.transform);
    node.Read("angle", text.angle);
    node.Read("advances", text.advances);
    node.Read("scale", text.scale);
    node.Read("text", text.text);
}

void Decode(const JsonNode& node, SketchTextRecord& text)
{
    node.Read("anchor", text.anchor);
    node.Read("placement", text.placement);
    node.Read("scale", text.scale);
    node.Read("text", text.text);
}

void Decode(const JsonNode& node, SymbolItemRecord& symbol)
{
    node.Read("position", symbol.position);
    node.Read("transform", symbol.transform);
    node.Read("angle", symbol.angle);
    node.Read("size", symbol.size);
    node.Read("categoryName", symbol.categoryName);
    node.Read("symbolName", symbol.symbolName);
}

void Decode(const JsonNode& node, HyperlinkRecord& link) { node.Read("url", link.url); }

// Reached through the entities of AnnotationBeginRecord, not through the payload table. Component
// names and actual component names are two separate lists, and neither is filled from the other.
void Decode(const JsonNode& node, AnnotationEntityRecord& entity)
{
    node.Read("entityType", entity.entityType);
    node.Read("modelViewName", entity.modelViewName);
    node.Read("faceIds", entity.faceIds);
    node.Read("edgeEndPoints", entity.edgeEndPoints);
    node.Read("componentNames", entity.componentNames);
    node.Read("actualComponentNames", entity.actualComponentNames);
    node.Read("dimensionCategory", entity.dimensionCategory);
}

void Decode(const JsonNode& node, AnnotationBeginRecord& begin)
{
    node.Read("annotationViewId", begin.annotationViewId);
    node.Read("kind", begin.kind);
    node.Read("entities", begin.entities);
}

void Decode(const JsonNode& node, AnnotationEndRecord& end) { node.Read("normal", end.normal); }

// Whether the up vector applies is told by hasUp, which has its own key and is not worked out from
// the value of up.
void Decode(const JsonNode& node, ViewNormalRecord& view)
{
    node.Read("pivot", view.pivot);
    node.Read("normal", view.normal);
    node.Read("up", view.up);
    node.Read("hasUp", view.hasUp);
}

void Decode(const JsonNode& node, uoDisplayPipeSpline_c& bead)
{
    node.Read("weldId", bead.weldId);
    node.Read("displayName", bead.displayName);
    node.Read("centreline", bead.centreline);
    node.Read("radius", bead.radius);
    node.Read("colors", bead.colors);
}

void Decode(const JsonNode& node, CenterOfMassRecord& marker)
{
    node.Read("position", marker.position);
    node.Read("kind", marker.kind);
}

void Decode(const JsonNode& node, uoDisplayGTableItem_c& table)
{
    node.Read("oleItemIds", table.oleItemIds);
    node.Read("visible", table.visible);
    node.Read("kind", table.kind);
    node.Read("annotationViewId", table.annotationViewId);
    node.Read("name", table.name);
}

// One layout serves custom, summary and revision properties. The record does not say which of the
// three it came from, so that has to be taken from the type of the item that holds it.
void Decode(const JsonNode& node, PropertyRecord& property)
{
    node.Read("position", property.position);
    node.Read("value1", property.value1);
    node.Read("value2", property.value2);
    node.Read("value3", property.value3);
}

namespace {

// Pairs an item type with the function that builds its record. The shared_ptr<void> return lets
// one column hold builders of unrelated classes, at the price that the pointer no longer shows
// what it points to: code that casts it back must go by the item's type and name the same class as
// the row.
struct PayloadClass {
    DisplayItemType type;
    std::shared_ptr<void> (*make)(const JsonNode&);
};

// Several types may share a record, as the font, text block and property rows do, but a type
// should have one row, since the search stops at the first match. A new payload class needs both a
// Decode overload and a row here; without the row, items of that type get no payload.
constexpr PayloadClass kPayloadClasses[] = {
    {DIT_Marker, MakeRecord<MarkerRecord>},
    {DIT_Line, MakeRecord<LineRecord>},
    {DIT_CircleArc, MakeRecord<CircleRecord>},
    {DIT_Ellipse, MakeRecord<EllipseRecord>},
    {DIT_Parabola, MakeRecord<ParabolaRecord>},
    {DIT_Polyline, MakeRecord<PolylineRecord>},
    {DIT_Polygon, MakeRecord<PolygonRecord>},
    {DIT_Pen, MakeRecord<PenRecord>},
    {DIT_LineStyle, MakeRecord<uoDisplayUserPen_c>},
    {DIT_Font, MakeRecord<FontRecord>},
    {DIT_FontAlt, MakeRecord<FontRecord>},
    {DIT_TextBlock, MakeRecord<TextBlockRecord>},
    {DIT_TextBlockAlt, MakeRecord<TextBlockRecord>},
    {DIT_Text, MakeRecord<TextRecord>},
    {DIT_SketchText, MakeRecord<SketchTextRecord>},
    {DIT_SymbolItem, MakeRecord<SymbolItemRecord>},
    {DIT_Hyperlink, MakeRecord<HyperlinkRecord>},
    {DIT_AnnotationBegin, MakeRecord<AnnotationBeginRecord>},
    {DIT_AnnotationEnd, MakeRecord<AnnotationEndRecord>},
    {DIT_ViewNormal, MakeRecord<ViewNormalRecord>},
    {DIT_WeldBead, MakeRecord<uoDisplayPipeSpline_c>},
    {DIT_CenterOfMass, MakeRecord<CenterOfMassRecord>},
    {DIT_Table, MakeRecord<uoDisplayGTableItem_c>},
    {DIT_CustomProperty, MakeRecord<PropertyRecord>},
    {DIT_SummaryProperty, MakeRecord<PropertyRecord>},
    {DIT_RevisionProperty, MakeRecord<PropertyRecord>},
};

} // namespace

void Decode(const JsonNode& node, uoDisplayItem_c& item)
{
    // The type must be read before the search below, which uses it as the key.
    node.Read("type", item.type);
    // The projection compares the item's type with the first column of each row. For a type
    // without a row the result is the end of the array, which must not be dereferenced.
    const auto* payloadClass = std::ranges::find(kPayloadClasses, item.type, &PayloadClass::type);
    // The optional tells a missing key from one that is present but null. The test below treats
    // both alike.
    const std::optional<JsonNode> payload = node.Find("payload");
    // The end check stands first and guards the call through the row. A DIT_Line item with a
    // payload object gets a LineRecord; the same item with a null payload, or an item of a type
    // without a row, keeps item.payload as it was and raises no error here.
    if (payloadClass != std::end(kPayloadClasses) && payload && !payload->IsNull())
        item.payload = payloadClass->make(*payload);
}

} // namespace standin
