// The edges of one drawing view, each of which has to find its layer.
#include "bench/workload.h"
#include "drawing2d/sheets/drawing_sheets.h"

namespace {

constexpr int kLayerCount = 50;

std::shared_ptr<ModelDisplayData> MakeDrawing(int polylineCount)
{
    auto drawing = std::make_shared<ModelDisplayData>();
    drawing->sheets.push_back(std::make_unique<SheetData>());
    drawing->layerMgr = std::make_shared<uiLayerMgr_c>();

    CDrwgDisplayLists::uiView_c& view = drawing->views.emplace_back();
    // One loop fills both lists, so an index names the same layer in the manager and in the view.
    for (std::int16_t layer = 0; layer < kLayerCount; ++layer) {
        drawing->layerMgr->layers.push_back({L"Layer " + std::to_wstring(layer)});
        view.layers.push_back({.display = std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{layer})});
    }

    view.bucket = std::make_unique<uiViewBucket_c>();
    PolylineSet& edges = view.bucket->data.emplace().wire;
    for (int id = 0; id < polylineCount; ++id) {
        // The tiny step keeps every polyline distinct, while 200'000 of them shift by only 0.2 in
        // all.
        const double y = id * 1e-6;
        edges.push_back({.points = {{0, y}, {0.1, y}, {0.2, y + 0.01}, {0.3, y}}, .id = id});
        // Neighbouring edges fall on different layers: id 123 goes to layer 23 and id 124 to layer
        // 24. At full size each layer lists 4'000 ids.
        view.layers[id % kLayerCount].polylineIds.push_back(id);
    }
    return drawing;
}

Job Prepare(int size)
{
    apLineStyleMgr_c lineStyles;
    lineStyles.styles = {std::make_shared<moLineStyle_c>(moLineStyle_c{L"CONTINUOUS"})};
    lineStyles.addHOOPSLineName(0, L"solid");

    // The closure owns the drawing and a copy of the line styles, so the address passed below
    // stays valid after this function returns. The processed items start empty on each run.
    return {.build = [drawing = MakeDrawing(size), lineStyles](standin::Document& document) {
        ProcessedItems processedItems;
        BuildDrawingSheets(document, *drawing, &lineStyles, processedItems);
    }};
}

const WorkloadRegistration kRegistration(
    {.name = "polylines", .largeSize = 200'000, .unit = "polylines", .maxGrowth = 15, .prepare = Prepare});

} // namespace
