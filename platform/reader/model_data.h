// The reader's display data of one part, assembly or drawing. Any pointer may be null.
#pragma once

#include "platform/reader/drawing.h"
#include "platform/reader/render_scene.h"
#include "platform/reader/tessellation.h"

class CDispListsDoc;

struct ModelDisplayData {
    enum class Kind : int { Part = 0, Assembly = 1, Drawing = 2 };

    Kind kind = Kind::Part;
    CDispListsDoc* document = nullptr; ///< Null for a model that a drawing refers to.
    std::shared_ptr<uiLineFontMgr_c> lineFontMgr;

    // Parts and assemblies.
    std::shared_ptr<uoTempPartTessData_c> bodies;
    uoTempAssemblySHDDataArray_c components;
    mgXform_c modelXform;
    mgBBox_c bounds;
    LightList lights;
    std::unique_ptr<qxScene_c> scene;
    ViewBucketArray viewBuckets;
    LayoutBucketArray layoutBuckets;

    // Drawings.
    std::vector<std::unique_ptr<ModelDisplayData>> referencedModels;
    std::shared_ptr<uiLayerMgr_c> layerMgr;
    std::vector<std::unique_ptr<SheetData>> sheets;
    int activeSheet = 0;
    CUIntArray oleItemSheets; ///< The sheet of each embedded OLE item.
    std::vector<CDrwgDisplayLists::uiView_c> views;
    // Each of these three is empty, or has an entry for every view.
    std::vector<int> viewModels; ///< An index into referencedModels, or -1.
    std::vector<std::vector<int>> viewBodyIds;
    std::vector<std::vector<CString>> viewHiddenComponents;
};
