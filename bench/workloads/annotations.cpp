// The 2D models of a part: a long list of plain items, and a long list of dimensions.
#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "bench/workload.h"
#include "drawing2d/sheets/configuration_annotations.h"
#include "drawing2d/text/text_state.h"
#include "platform/reader/item_records.h"

namespace {

// One pen leads each block of 100 items and the eight pens recur, so item 800 is back at pen 0.
constexpr int kItemsPerPen = 100;
constexpr int kPenCount = 8;

// The type is not derived from Record, so the caller must pass a pair that belongs together.
template <class Record>
void Add(DisplayItemList& items, DisplayItemType type, Record record)
{
    items.push_back({type, std::make_shared<Record>(std::move(record))});
}

mgPoint_c PlaceInGrid(int index)
{
    constexpr int kColumns = 1000;
    // Index 2345 gives row 2 and column 345, hence the point (345, 2, 0). Neighbours are one unit
    // apart, which leaves a gap between shapes that reach 0.25 from their centers.
    const auto [row, column] = std::div(index, kColumns);
    return {static_cast<double>(column), static_cast<double>(row), 0};
}

Job::Step AnnotationBuild(DisplayItemList items)
{
    // std::function needs a callable that can be copied. Through the shared pointer, a copy of the
    // step does not copy its many items.
    const auto models = std::make_shared<LayoutBucketArray>();
    models->push_back(std::move(items));
    return [models](standin::Document& document) {
        const SegmentScope view("config0/sheet0/view0");
        g_textState.is3DText = true;
        Build2DAnnotations({}, *models, {.view = *document.view});
    };
}

/// A half circle, or the straight line between its ends.
struct Stroke {
    HPoint start;
    // Filled for lines too, but read only for arcs.
    HPoint middle;
    HPoint end;
};

// Items and InsertDirectly both ask this about the same index, so the build and its floor draw the
// same shape at each place. Measure rejects a floor whose coordinate count differs.
bool IsArc(std::size_t index) { return index % 2 != 0; }

/// Leaves out the attributes that each of the few pens sets once.
void InsertDirectly(const std::vector<Stroke>& strokes)
{
    constexpr const char* kStyles[kPenCount] = {"0", "1", "2", "3", "4", "5", "6", "7"};
    GraphicsContext& kit = Graphics();
    const SegmentScope layer("config0/sheet0/view0/2dmodel/layer-1");
    for (std::size_t first = 0; first < strokes.size(); first += kItemsPerPen) {
        // The block that starts at 800 opens style "0" again, just as the build returns to pen 0.
        kit.OpenSegment(kStyles[first / kItemsPerPen % kPenCount]);
        kit.SetVisibility("faces=off, edges=on");
        // Takes a full block without looking for the end, so the count must be a multiple of
        // kItemsPerPen. Both sizes, 100'000 and 1'000'000, are.
        for (std::size_t i = first; i < first + kItemsPerPen; ++i) {
            if (IsArc(i))
                kit.InsertCircularArc(strokes[i].start, strokes[i].middle, strokes[i].end);
            else
                kit.InsertLine(strokes[i].start, strokes[i].end);
        }
        kit.CloseSegment();
    }
}

Job Items(int count)
{
    constexpr mgVector_c kRight = {0.25, 0, 0};
    constexpr mgVector_c kUp = {0, 0.25, 0};
    DisplayItemList items;
    const auto strokes = std::make_shared<std::vector<Stroke>>();
    for (int i = 0; i < count; ++i) {
        if (i % kItemsPerPen == 0)
            Add(items, DIT_Pen, PenRecord{.colorIndex = i / kItemsPerPen % kPenCount});
        const mgPoint_c center = PlaceInGrid(i);
        // One stroke is added at the end of each turn, so the size equals i here.
        if (IsArc(strokes->size()))
            Add(items, DIT_CircleArc, CircleRecord{center + kRight, center - kRight, center});
        else
            Add(items, DIT_Line, LineRecord{center + kRight, center - kRight});
        // Converted now, so that the floor's time holds only the graphics calls. An arc runs from
        // the right over the top to the left: around (5, 0) it is (5.25, 0), (5, 0.25), (4.75, 0)
        // before the conversion.
        strokes->push_back(
            {ToScenePoint(center + kRight), ToScenePoint(center + kUp), ToScenePoint(center - kRight)});
    }
    return {.build = AnnotationBuild(std::move(items)),
            .floor = [strokes](EDocument&) { InsertDirectly(*strokes); }};
}

/// Between two faces, with extension lines, arrowheads and a value that flips.
void AddDimension(DisplayItemList& items, int index)
{
    const auto at = [origin = PlaceInGrid(index)](double x, double y) {
        return origin + mgVector_c{x, y, 0};
    };
    // Neighbouring dimensions share a face id: number 4 has faces 4 and 5, number 5 has 5 and 6.
    const AnnotationEntityRecord faces{.faceIds = {index, index + 1},
                                       .edgeEndPoints = {at(0, 0), at(0.8, 0)}};

    Add(items, DIT_AnnotationBegin, AnnotationBeginRecord{.entities = std::vector{faces}});
    Add(items, DIT_Pen, PenRecord{.colorIndex = index % kPenCount, .width = {1}});
    Add(items, DIT_Line, LineRecord{at(0, 0), at(0, 0.5)});
    Add(items, DIT_Line, LineRecord{at(0.8, 0), at(0.8, 0.5)});
    Add(items, DIT_Line, LineRecord{at(0, 0.4), at(0.8, 0.4)});
    // The tips touch the two extension lines, at x 0 and 0.8, and the arrowheads point outward.
    Add(items, DIT_Polygon, PolygonRecord{true, {at(0, 0.4), at(0.1, 0.38), at(0.1, 0.42)}});
    Add(items, DIT_Polygon, PolygonRecord{true, {at(0.8, 0.4), at(0.7, 0.42), at(0.7, 0.38)}});
    // A bare type without a record, so it does not go through Add.
    items.push_back({DIT_Flip});
    Add(items, DIT_Font, FontRecord{.height = 0.1, .faceName = L"Arial"});
    Add(items, DIT_Text, TextRecord{.position = at(0.3, 0.4), .text = std::to_wstring(index)});
    Add(items, DIT_ViewNormal, ViewNormalRecord{at(0.4, 0.45), {0, 0, 1}});
    Add(items, DIT_AnnotationEnd, AnnotationEndRecord{{0, 0, 1}});
}

Job Dimensions(int count)
{
    DisplayItemList items;
    for (int i = 0; i < count; ++i)
        AddDimension(items, i);
    // Without a floor, Measure times the build alone and the last column of the table shows "-".
    return {.build = AnnotationBuild(std::move(items))};
}

// Time proportional to size gives a growth of 10, so a limit of 15 allows half as much again.
const WorkloadRegistration kItems({.name = "items",
                                   .largeSize = 1'000'000,
                                   .unit = "items",
                                   .maxGrowth = 15,
                                   .maxOverFloor = 3,
                                   .prepare = Items});
const WorkloadRegistration kDimensions({.name = "dimensions",
                                        .largeSize = 20'000,
                                        .unit = "dimensions",
                                        .maxGrowth = 15,
                                        .prepare = Dimensions});

} // namespace
