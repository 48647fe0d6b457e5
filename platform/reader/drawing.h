// The sheets of a drawing and the views that are placed on them.
#pragma once

#include "platform/reader/buckets.h"

struct SheetData {
    double width = 0;
    double height = 0;
    CString name;
    int parallelLineMode = 0;
    std::unique_ptr<uiViewBucket_c> bucket; ///< The sheet format's edges and items.
};

/// How the edges of one layer look in one view.
struct LayerDisplayRecord {
    std::int16_t layer = -1;
    std::uint16_t flags = 0;
    std::uint32_t color = 0;
    std::int16_t lineStyleIndex = 0;
    utLineWidth_c width;
    std::vector<uiLFConfig_c> lineFonts; ///< By line-font type.
    bool ownPen = false;
    bool skip = false;
};

struct ViewLayer {
    std::vector<int> polylineIds;
    std::shared_ptr<LayerDisplayRecord> display;
};

namespace CDrwgDisplayLists {

struct uiView_c {
    /// Moves the boundary, the edges and the items of the sublists by the view transform, unless they are the
    /// view's own: those of a bucket without source references, in a view without a scale hint. The bucket's
    /// own items stay, as they lie on the sheet. To be called once.
    void PreApplyTransforms();

    int type = 0;
    int sheetIndex = 0;
    mgXform_c viewXform; ///< Its scale is the scale of the view.
    mgXform_c sheetXform;
    double scaleHint = 0;

    DisplayMode displayMode = DisplayMode::Wireframe;
    bool tangentEdgesRemoved = false;
    bool tangentEdgesWithFont = false;
    bool shaded = false;
    bool withEdges = false;

    std::unique_ptr<uiViewBucket_c> bucket;
    std::vector<ViewLayer> layers;
    std::map<int, std::shared_ptr<LayerDisplayRecord>> displayByPolylineId;

    std::vector<mgPoint_c> boundary;
    std::vector<std::vector<mgPoint_c>> breakRegions;
    std::vector<mgVector_c> breakOffsets;
};

} // namespace CDrwgDisplayLists
