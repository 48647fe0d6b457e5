/*
 * Builds the viewer's scene from a document that has been read. The settings of model and view
 * come first, then, within the model's segment, what all kinds of document share, then the part,
 * assembly or drawing itself, and last the images and pictures. Parts and assemblies are built as
 * branches, one for each configuration or a single one, each in a segment with a numbered name;
 * drawings go to the sheet builder. The segment scopes nest, so what a step sets lands in the
 * segment that its callers have open.
 */
#include "addin/import/document_scene.h"

#include "addin/core/graphics.h"
#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "addin/import/configurations.h"
#include "addin/import/line_patterns.h"
#include "drawing2d/sheets/configuration_annotations.h"
#include "drawing2d/sheets/drawing_sheets.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/text_state.h"
#include "markup/ole/item_container.h"
#include "markup/ole/item_images.h"
#include "model3d/appearance/render_scene.h"
#include "model3d/appearance/sketch_pictures.h"
#include "model3d/structure/assembly_tree.h"
#include "model3d/structure/part_instances.h"
#include "model3d/views/annotation_views.h"
#include "model3d/views/named_views.h"
#include "model3d/views/named_views_3d.h"
#include "platform/foundation/format.h"
#include "platform/viewer/document.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <algorithm>

namespace {

/// What every step works on.
struct Import {
    DisplayListDocument& doc;
    EDocument& document;
    HoopsView& view;
    HoopsModel& model;
};

// One recognised mode code: the mode it gives, and the model's flag to raise, or null for none.
struct ModeRule {
    int modeCode;
    DocumentMode mode;
    bool HoopsModel::*flag;
};

constexpr ModeRule kModeRules[] = {
    {10, DocumentMode::Mode2, &HoopsModel::documentModeFlag1},
    {20, DocumentMode::Mode4, &HoopsModel::documentModeFlag2},
    {30, DocumentMode::Mode4, &HoopsModel::documentModeFlag2},
    {999, DocumentMode::Mode5, nullptr},
};

void SetDocumentMode(HoopsModel& model, const moVersionHistory_c& history)
{
    const ModeRule* rule = std::ranges::find(kModeRules, history.modeCode, &ModeRule::modeCode);
    const bool isKnown = rule != std::end(kModeRules);
    if (isKnown && rule->flag)
        model.*rule->flag = true;
    // A pinned mode stays as it is, though the flag above has been raised all the same. A code
    // that is not in the table, such as 40, gives the plain mode.
    if (model.documentMode != DocumentMode::Pinned)
        model.documentMode = isKnown ? rule->mode : DocumentMode::Plain;
}

void SetViewDisplay(HoopsView& view, const CDispListsDoc& doc)
{
    // Codes of 3 and more become 2, and codes up to 2 become 3.
    view.displayCode = doc.displayCode > 2 ? 2 : 3;
    view.displayFlag = doc.displayFlag;
}

void BuildSkeleton(DisplayListDocument& doc)
{
    DefineLineStyles(doc);
    if (!doc.reorientXform.isIdentity()) {
        const SegmentScope reorient("reorient");
        Graphics().SetModellingMatrix(XformToMatrix(doc.reorientXform));
    }
    BuildNamedViews(doc);
    Build3DNamedViews(doc);
    BuildAnnotationViews(doc);
    SetDocumentUnits(doc);
    Graphics().SetHandedness("right");
    // The scope closes at once, and nothing is put in the segment here.
    const SegmentScope reference("reference");
}

EString BranchName(std::size_t branch) { return LoadEString("config%d", static_cast<int>(branch)); }

void NameBranch(std::size_t branch, const CString& configuration)
{
    const SegmentScope segment(BranchName(branch));
    SegSetOption("config name", configuration);
}

// Gives a part, and a document without a model, a named branch even when none is built afterwards.
void NameFirstBranch(const CDispListsDoc& doc)
{
    const auto isNamed = [&](int index) { return doc.configNamesByIndex.contains(index); };
    // When there are names, but none for an index in the order, no branch is named.
    if (doc.configNamesByIndex.empty())
        NameBranch(0, doc.activeConfigName);
    else if (const auto first = std::ranges::find_if(doc.configOrder, isNamed);
             first != doc.configOrder.end())
        NameBranch(static_cast<std::size_t>(first - doc.configOrder.begin()), doc.activeConfigName);
}

void SetBranchVisibility(CDispListsDoc& doc, std::size_t branch, const CString& configuration)
{
    const SegmentScope segment(BranchName(branch));
    // A single text for two or more configurations is looked up under the active one's name and
    // used for each branch.
    const bool oneTextServesAll =
        doc.annotVisibilityByConfig.size() == 1 && doc.configNamesByIndex.size() >= 2;
    const EString annotations =
        doc.annotVisibilityByConfig[oneTextServesAll ? doc.activeConfigName : configuration];
    SetOptionText(annotations);

    // Only the active configuration's branch stays visible. The lock keeps segments below from
    // turning themselves visible again.
    if (configuration != doc.activeConfigName) {
        Graphics().SetVisibility("off");
        Graphics().SetRenderingOptions("attribute lock = visibility");
    }
}

// A configuration that has no buckets of its own shows the model's.
void BuildAnnotations(const Import& import, const ModelDisplayData& data, const CString* configuration)
{
    const DisplayListDocument& doc = import.doc;
    // The two kinds are looked up apart, so a configuration may have its own views and still take
    // the model's layouts.
    const auto* viewBuckets = configuration ? doc.getViewBucketArrayForConfig(*configuration) : nullptr;
    const auto* layoutBuckets = configuration ? doc.getLayoutBucketArrayForConfig(*configuration) : nullptr;
    OleItemContainer* ole = GetOleItemContainer(import.document);
    Build2DAnnotations(viewBuckets ? *viewBuckets : data.viewBuckets,
                       layoutBuckets ? *layoutBuckets : data.layoutBuckets,
                       {.view = import.view,
                        .lineFontMgr = data.lineFontMgr.get(),
                        .lineStyleMgr = doc.lineStyleMgr.get(),
                        .versionHistory = doc.versionHistory ? &*doc.versionHistory : nullptr,
                        .transform = data.modelXform,
                        .oleItems = ole ? &ole->GetOleItems() : nullptr});
}

/// The configuration is null when the document is built once, as it stands.
void BuildBranch(const Import& import, ModelDisplayData& data, std::size_t branch,
                 const CString* configuration)
{
    SetInitialCamera(import.view, data.modelXform, data.bounds);
    SetSceneLights(import.document, data.lights);
    SetSceneFloorAndWalls(import.document, data.scene.get());
    SetSceneEnvironment(import.document, data.scene.get());

    // Branch 2 goes to config2/sheet0/view0. The inner scope ends before the annotations are
    // built, so these start from the view's segment and not from the model's includes.
    const SegmentScope view(BranchName(branch) + "/sheet0/view0");
    {
        const SegmentScope includes("3dmodel/includes");
        if (import.doc.partData)
            BuildPartInstances(import.document, data, {});
        else
            BuildAssemblyTree(import.document, data, {}, import.doc.processedItems);
    }
    BuildAnnotations(import, data, configuration);
}

void BuildConfigurations(const Import& import, ModelDisplayData& data, int count)
{
    DisplayListDocument& doc = import.doc;
    const std::vector<CString> names = OrderedConfigurationNames(doc);
    // One slot for each configuration that the reader counts, null until filled. With a count of 3
    // and two names, two branches are built and the third slot stays null.
    std::vector<const void*> objects(static_cast<std::size_t>(count));
    for (std::size_t branch = 0; branch < std::min(names.size(), objects.size()); ++branch) {
        const CString& name = names[branch];
        doc.currentConfigName = name;
        NameBranch(branch, name);
        SetBranchVisibility(doc, branch, name);
        BuildBranch(import, data, branch, &name);
        // A configuration without a result keeps its null, so positions in the list still match
        // branch numbers.
        if (const auto result = doc.configResults.find(name); result != doc.configResults.end())
            objects[branch] = result->second;
    }
    import.view.hasConfigObjects = true;
    import.view.configObjects = std::move(objects);
    import.view.configObjectCount = count;
}

void BuildPart(const Import& import, ModelDisplayData& part)
{
    // A count of 0 leads to a single branch without a configuration, which takes its annotations
    // from the part itself.
    if (const int count = ConfigurationCount(import.doc, import.model.GetFileName()); count > 0) {
        BuildConfigurations(import, part, count);
        return;
    }
    BuildBranch(import, part, 0, nullptr);
    if (!part.bodies || part.bodies->bodies.empty())
        import.model.SetHasModelViews(false);
}

void BuildAssembly(const Import& import, ModelDisplayData& assembly)
{
    if (const int count = ConfigurationCount(import.doc, import.model.GetFileName()); count > 0) {
        BuildConfigurations(import, assembly, count);
    } else {
        // BuildModel does not name a branch for assemblies, so the single one gets its name here.
        NameBranch(0, import.doc.activeConfigName);
        BuildBranch(import, assembly, 0, nullptr);
    }
    if (assembly.components.empty())
        import.model.SetHasModelViews(false);
}

void BuildDrawing(const Import& import, ModelDisplayData& drawing)
{
    for (const auto& model : drawing.referencedModels) {
        // An entry can be null and then adds no lights.
        if (model)
            SetSceneLights(import.document, model->lights);
    }
    BuildDrawingSheets(import.document, drawing, import.doc.lineStyleMgr.get(), import.doc.processedItems);
    if (drawing.referencedModels.empty())
        import.model.SetHasModelViews(false);
}

void BuildModel(const Import& import)
{
    DisplayListDocument& doc = import.doc;
    // This and the text state are globals, which would otherwise carry over from the document
    // before.
    g_drawingStyle.currentView = nullptr;
    g_textState.is3DText = !doc.drawingData;
    // A document with none of the three kinds of data still gets its named branch, though nothing
    // is built into it.
    if (!doc.drawingData && !doc.assemblyData)
        NameFirstBranch(doc);

    if (doc.partData)
        BuildPart(import, *doc.partData);
    else if (doc.assemblyData)
        BuildAssembly(import, *doc.assemblyData);
    else if (doc.drawingData)
        BuildDrawing(import, *doc.drawingData);
}

} // namespace

bool BuildDocumentScene(DisplayListDocument& doc, EDocument& document)
{
    HoopsView* view = document.GetHoopsView();
    HoopsModel* model = document.GetHoopsModel();
    // Tested before anything is changed, so a false result leaves the scene as it was.
    if (!view || !model)
        return false;

    if (doc.versionHistory)
        SetDocumentMode(*model, *doc.versionHistory);
    if (!model->keepViewDisplay)
        SetViewDisplay(*view, doc);

    // Stays open to the end of the function, so the steps below all run with the model's segment
    // open.
    const SegmentScope modelSegment(model->GetModelSegmentKey());
    BuildSkeleton(doc);
    BuildModel({doc, document, *view, *model});
    BuildOleItemImages(doc, *model);
    BuildSketchPictures(doc, *model);
    return true;
}

void SetInitialCamera(HoopsView& view, const mgXform_c& modelXform, const mgBBox_c& bounds)
{
    HoopsModel* model = view.GetHoopsModel();
    // A kept camera also keeps the matrix stored in the model.
    if (model && model->keepCamera)
        return;

    const SceneMatrix matrix = XformToMatrix(modelXform);
    // Bounds that are not set leave the camera alone, but the view is still notified and the
    // matrix stored.
    if (bounds.isSet()) {
        HPoint low;
        HPoint high;
        BBoxToFloats(bounds, low, high);
        view.SetInitialCameraAndBounds(matrix, low, high);
    }
    view.NotifyCameraChanged(false, false);
    if (model)
        model->initialMatrix = matrix;
}

void SetDocumentUnits(const CDispListsDoc& doc)
{
    SetOptionText(LoadEString("length = %d", doc.lengthUnit));
    SetOptionText(LoadEString("angle = %d", doc.angleUnit));
}
