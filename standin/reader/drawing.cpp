/*
 * Moves a drawing view's boundary, polylines and display items through the view's transform, and
 * answers small lookups on line styles, polylines and bucket objects. PreApplyTransforms starts
 * the move: it sends the boundary's points through directly, then TransformEdges walks the tree of
 * sublists. Polylines are changed in place, while TransformItem picks a record type by the item's
 * type code and puts a moved copy in place of the old payload. Nothing marks a view as moved, so a
 * second call applies the transform again.
 */
#include "platform/reader/drawing.h"

#include "platform/reader/item_records.h"

#include <cmath>

namespace {

void TransformPoints(std::vector<mgPoint_c>& points, const mgXform_c& transform)
{
    for (mgPoint_c& point : points)
        point *= transform;
}

// The vector product leaves out the translation, and normalising takes the scale's size out again.
// A negative scale still reverses the direction, and a zero direction stays zero.
void TransformDirection(mgVector_c& direction, const mgXform_c& transform)
{
    direction = mg_Normalise(direction * transform);
}

// What the transform turns a flat item by, about z.
double TurnOf(const mgXform_c& transform)
{
    // Only the rotation is used, so the scale's sign has no effect on the angle. A rotation that
    // takes x to {0, 1, 0} gives atan2(1, 0), a quarter turn counter-clockwise.
    const mgVector_c xAxis = mgVector_c{1, 0, 0} * transform.rotation;
    return std::atan2(xAxis.y, xAxis.x);
}

// Text and symbols with a plane are turned with it; the others by their angle.
template <class Record>
void TransformPlaced(Record& record, const mgXform_c& transform)
{
    record.position *= transform;
    // Just one of the two is changed: a record with its own transform gets the rotation through
    // the product, and its angle is left alone.
    if (record.transform)
        *record.transform *= transform;
    else
        record.angle += TurnOf(transform);
}

// The record is copied first: a list that stays where it is may share it.
template <class Record, class Move>
void MoveRecord(uoDisplayItem_c& item, Move move)
{
    // An item without a payload stays as it is. Otherwise Record must be the type that the payload
    // really holds, which the switch in TransformItem ensures by pairing each type code with its
    // record.
    if (!item.payload)
        return;
    auto moved = std::make_shared<Record>(*item.payloadAs<Record>());
    move(*moved);
    item.payload = std::move(moved);
}

// Lengths that the items give as numbers grow with the scale; the sizes of text and symbols stay as they are.
void TransformItem(uoDisplayItem_c& item, const mgXform_c& transform)
{
    // A negative scale mirrors points but must not make a length negative: at scale -2 a radius of
    // 3 becomes 6.
    const double scale = std::abs(transform.scale);
    switch (item.type) {
    case DIT_Marker:
        return MoveRecord<MarkerRecord>(item, [&](auto& marker) { marker.point *= transform; });
    case DIT_CircleArc:
        return MoveRecord<CircleRecord>(item, [&](auto& circle) {
            for (mgPoint_c* point : {&circle.start, &circle.end, &circle.center})
                *point *= transform;
            TransformDirection(circle.normal, transform);
        });
    case DIT_Ellipse:
        // The two directions come back with length 1, so the scale has to reach the lengths
        // separately. At scale 2 a majorLength of 5 becomes 10.
        return MoveRecord<EllipseRecord>(item, [&](auto& ellipse) {
            for (mgPoint_c* point : {&ellipse.start, &ellipse.end, &ellipse.center})
                *point *= transform;
            TransformDirection(ellipse.majorDirection, transform);
            TransformDirection(ellipse.minorDirection, transform);
            ellipse.majorLength *= scale;
            ellipse.minorLength *= scale;
        });
    case DIT_Line:
        return MoveRecord<LineRecord>(item, [&](auto& line) {
            line.start *= transform;
            line.end *= transform;
        });
    case DIT_Polyline:
        return MoveRecord<PolylineRecord>(item, [&](auto& line) { TransformPoints(line.points, transform); });
    case DIT_Polygon:
        return MoveRecord<PolygonRecord>(item,
                                         [&](auto& polygon) { TransformPoints(polygon.points, transform); });
    case DIT_TextBlock:
    case DIT_TextBlockAlt:
        return MoveRecord<TextBlockRecord>(item, [&](auto& block) {
            block.anchor *= transform;
            block.angle += TurnOf(transform);
        });
    case DIT_SketchText:
        return MoveRecord<SketchTextRecord>(item, [&](auto& text) { text.placement *= transform; });
    case DIT_Parabola:
        return MoveRecord<ParabolaRecord>(item, [&](auto& parabola) {
            for (mgPoint_c* point : {&parabola.focus, &parabola.vertex, &parabola.start, &parabola.end})
                *point *= transform;
            TransformDirection(parabola.normal, transform);
        });
    case DIT_Text:
        return MoveRecord<TextRecord>(item, [&](auto& text) { TransformPlaced(text, transform); });
    case DIT_SymbolItem:
        return MoveRecord<SymbolItemRecord>(item, [&](auto& symbol) { TransformPlaced(symbol, transform); });
    case DIT_CustomProperty:
    case DIT_SummaryProperty:
    case DIT_RevisionProperty:
        return MoveRecord<PropertyRecord>(item, [&](auto& property) { property.position *= transform; });
    case DIT_ViewNormal:
        return MoveRecord<ViewNormalRecord>(item, [&](auto& view) {
            view.pivot *= transform;
            TransformDirection(view.normal, transform);
            TransformDirection(view.up, transform);
        });
    case DIT_AnnotationEnd:
        return MoveRecord<AnnotationEndRecord>(item,
                                               [&](auto& end) { TransformDirection(end.normal, transform); });
    // computePipeSplineData builds the tube from the centreline and the radius, so both must
    // follow the scale to keep its proportions.
    case DIT_WeldBead:
        return MoveRecord<uoDisplayPipeSpline_c>(item, [&](auto& bead) {
            TransformPoints(bead.centreline, transform);
            bead.radius *= scale;
        });
    case DIT_CenterOfMass:
        return MoveRecord<CenterOfMassRecord>(item, [&](auto& mass) { mass.position *= transform; });
    // Items of other types keep the payload they have, still shared if it was. A new type that
    // holds coordinates needs its own case above.
    default:
        return;
    }
}

void TransformItems(DisplayItemList& items, const mgXform_c& transform)
{
    for (uoDisplayItem_c& item : items)
        TransformItem(item, transform);
}

// A sublist's items lie where its edges do; the bucket's own are on the sheet already.
void TransformEdges(uiViewBucket_c* bucket, const mgXform_c& transform, bool withItems)
{
    if (!bucket)
        return;
    // Sublists come before the check for data, because a bucket without data of its own can still
    // have sublists that must move. A null sublist ends at the check at the top.
    for (const std::unique_ptr<uiViewBucket_c>& sublist : bucket->sublists)
        TransformEdges(sublist.get(), transform, /*withItems=*/true);
    if (!bucket->data)
        return;

    BucketData& data = *bucket->data;
    // Each set that is to move with the view must be named here; a set left out would stay in the
    // view's own coordinates.
    for (PolylineSet* set : {&data.silhouette, &data.hiddenSilhouette, &data.wire, &data.hidden, &data.hatch,
                             &data.auxiliary, &data.tangentVisible, &data.tangentHidden, &data.explodeVisible,
                             &data.explodeHidden, &data.solidFill}) {
        for (gcBucketPoly_c& polyline : *set)
            TransformPoints(polyline.points, transform);
    }
    if (withItems) {
        TransformItems(data.firstItems, transform);
        TransformItems(data.secondItems, transform);
    }
}

} // namespace

// Style numbers count from 1 and the manager's indices from 0, so index 2 is number 3. setStyle
// goes the other way.
int moLineViz_c::GetLineStyleEnum(const CString& name, const apLineStyleMgr_c& styles)
{
    return styles.getLineIndex(name) + 1;
}

void moLineViz_c::setStyle(int number, const apLineStyleMgr_c& styles)
{
    // With four styles listed, numbers 1 to 4 are looked up; 0, 5 or a negative number clears the
    // name instead of keeping the old one.
    const bool isListed = number >= 1 && number <= styles.getNumOfLineStyles();
    const moLineStyle_c* style = isListed ? styles.getLineStyle(number - 1) : nullptr;
    lineStyleName = style ? style->name : CString();
}

const std::vector<mgPoint_c>& gcBucketPoly_c::getPointList() const { return points; }
// The polyline's lineViz keeps ownership; the result is null when it holds nothing.
const moLineViz_c* gcBucketPoly_c::getUserLineProperty() const { return lineViz.get(); }

// Null when the variant holds another type. Otherwise the pointer leads into the object itself and
// is good only as long as that lives and keeps this alternative.
const uiViewBucket_c* IsType_uiViewBucket_c(const BucketObject& object)
{
    return std::get_if<uiViewBucket_c>(&object);
}

const uoTempAssemblyWFRDataArray_c* IsType_uoTempAssemblyWFRDataArray_c(const BucketObject& object)
{
    return std::get_if<uoTempAssemblyWFRDataArray_c>(&object);
}

void CDrwgDisplayLists::uiView_c::PreApplyTransforms()
{
    // The view is left alone only if all of this holds: there is a bucket with data, neither
    // refers to a source, and scaleHint is not positive. With no references, a scaleHint of 0
    // leaves it and 0.5 moves it. A missing bucket or missing data does not stop the move, so the
    // boundary is transformed even then.
    if (bucket && !bucket->hasSourceReference && bucket->data && !bucket->data->hasSourceReference &&
        scaleHint <= 0)
        return;
    TransformPoints(boundary, viewXform);
    TransformEdges(bucket.get(), viewXform, /*withItems=*/false);
}
