// The projected edges of a view, which the reader keeps sorted into buckets by their visibility.
#pragma once

#include "platform/reader/display_item.h"
#include "platform/reader/geometry.h"
#include "platform/reader/styles.h"

#include <variant>

/// How one edge looks, where that differs from its bucket.
struct moLineViz_c {
    // A document's line styles are numbered from 1 in the order of its list. 0 is no style.
    static int GetLineStyleEnum(const CString& name, const apLineStyleMgr_c& styles);
    void setStyle(int number, const apLineStyleMgr_c& styles);

    CString lineStyleName;
    utLineWidth_c width;
    int color = -1; ///< 0x00BBGGRR, or -1 for none.
    bool visible = true;
};

struct gcBucketPoly_c {
    const std::vector<mgPoint_c>& getPointList() const;
    /// Null for an edge that looks as its bucket does.
    const moLineViz_c* getUserLineProperty() const;

    std::vector<mgPoint_c> points;
    std::shared_ptr<moLineViz_c> lineViz;
    int id = 0;
    bool newRegion = false; ///< In a solid fill: this polyline begins another region.
};

using PolylineSet = std::vector<gcBucketPoly_c>;

struct BucketData {
    PolylineSet silhouette;
    PolylineSet hiddenSilhouette;
    PolylineSet wire;
    PolylineSet hidden;
    PolylineSet hatch;
    PolylineSet auxiliary;
    PolylineSet tangentVisible;
    PolylineSet tangentHidden;
    PolylineSet explodeVisible;
    PolylineSet explodeHidden;
    PolylineSet solidFill;
    DisplayItemList firstItems;
    DisplayItemList secondItems;
    bool hasSourceReference = false;
};

enum class DisplayMode : int {
    Wireframe,
    HiddenLinesVisible,
    HiddenLinesRemoved,
    Shaded,
    Faceted,
    Spinning,
    ViewDefault,
};

struct uiViewBucket_c {
    std::uint32_t flags = 1;
    DisplayMode mode = DisplayMode::Wireframe;
    // Palette indexes.
    int silhouettePen = 0;
    int visiblePen = 0;
    int hiddenPen = 0;
    int hatchPen = 0;
    int auxiliaryPen = 0;
    std::optional<BucketData> data;
    std::vector<std::unique_ptr<uiViewBucket_c>> sublists; ///< Entries may be null.
    bool hasSourceReference = false;
};

struct WireframeComponent {
    mgXform_c placement;
    std::unique_ptr<uiViewBucket_c> bucket;
};

using uoTempAssemblyWFRDataArray_c = std::vector<WireframeComponent>;

using BucketObject = std::variant<std::monostate, uiViewBucket_c, uoTempAssemblyWFRDataArray_c>;

// Null for an object of another class.
const uiViewBucket_c* IsType_uiViewBucket_c(const BucketObject& object);
const uoTempAssemblyWFRDataArray_c* IsType_uoTempAssemblyWFRDataArray_c(const BucketObject& object);

/// The edges of a part or an assembly.
using ViewBucketArray = std::vector<BucketObject>;

/// The 2D models of a part or an assembly: its annotations, tables, weld beads and markers.
using LayoutBucketArray = std::vector<DisplayItemList>;
