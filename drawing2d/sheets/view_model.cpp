/*
 * Fills a view's "3dmodel" segment with the part or assembly that the view shows, placed on the
 * sheet and clipped. An unbroken view builds its model once under a single transform. A broken
 * view builds it again for each break region, with a transform and a clip region of its own, so
 * that each copy shows one piece. A view for which ModelOfView finds no model still gets its
 * placement and clipping, but no geometry.
 */
#include "drawing2d/sheets/view_model.h"

#include "addin/core/segments.h"
#include "addin/core/transforms.h"
#include "drawing2d/sheets/clip_regions.h"
#include "model3d/structure/assembly_tree.h"
#include "model3d/structure/part_instances.h"
#include "platform/foundation/format.h"

#include <algorithm>

using CDrwgDisplayLists::uiView_c;

namespace {

// The outer regions of a broken view are stored as all but endless. This, in metres, is beyond any sheet.
constexpr double kClipReach = 5;

bool HasHatchOrAux(const uiViewBucket_c& bucket)
{
    return bucket.data && !(bucket.data->hatch.empty() && bucket.data->auxiliary.empty());
}

bool ViewHasNoHatchOrAux(const uiView_c& view)
{
    const auto isPlain = [](const std::unique_ptr<uiViewBucket_c>& bucket) {
        return bucket && !HasHatchOrAux(*bucket);
    };
    // A missing bucket or a null sublist makes the answer false, as nothing then shows that the
    // view is uncut.
    return isPlain(view.bucket) && std::ranges::all_of(view.bucket->sublists, isPlain);
}

const ModelDisplayData* ModelOfView(const ModelDisplayData& drawing, std::size_t position)
{
    const auto& models = drawing.referencedModels;
    // With nothing on record, a drawing's only model will do, except for a view that shows it cut open.
    if (drawing.viewModels.empty())
        return models.size() == 1 && ViewHasNoHatchOrAux(drawing.views[position]) ? models[0].get() : nullptr;

    // A position past the end of the list is treated like a stored -1: the view has no model.
    const int index = position < drawing.viewModels.size() ? drawing.viewModels[position] : -1;
    return index >= 0 && index < std::ssize(models) ? models[index].get() : nullptr;
}

template <class Element>
std::span<const Element> ListOfView(const std::vector<std::vector<Element>>& lists, std::size_t position)
{
    // A view without a list gets an empty span. Otherwise the span borrows from the drawing.
    return position < lists.size() ? lists[position] : std::span<const Element>();
}

void BuildViewModel(EDocument& document, const ModelDisplayData& drawing, std::size_t position,
                    ProcessedItems& processedItems)
{
    const ModelDisplayData* model = ModelOfView(drawing, position);
    if (!model)
        return;
    if (model->kind == ModelDisplayData::Kind::Part)
        BuildPartInstances(document, *model, ListOfView(drawing.viewBodyIds, position));
    else if (model->kind == ModelDisplayData::Kind::Assembly)
        BuildAssemblyTree(document, *model, ListOfView(drawing.viewHiddenComponents, position),
                          processedItems);
}

void ClipToBreakRegion(std::vector<mgPoint_c> boundary, const mgXform_c& placement)
{
    const auto inReach = [](double value) { return std::clamp(value, -kClipReach, kClipReach); };

    // Must come before the clamping, which moves far points and so bends the directions that the
    // repair compares. A boundary of another shape is used as it is stored.
    FixBreakBoundary(boundary);
    for (mgPoint_c& point : boundary) {
        point *= placement;
        // Clamped after the placement, because the reach is measured on the sheet: -1000 becomes
        // -5, while 0.2 stays.
        point = {inReach(point.x), inReach(point.y), inReach(point.z)};
    }
    SetClipRegion(boundary);
}

} // namespace

void PlaceViewModel(EDocument& document, const ModelDisplayData& drawing, std::size_t position,
                    ProcessedItems& processedItems)
{
    const uiView_c& view = drawing.views[position];
    // The view transform acts first and the sheet transform second, in the order in which
    // PlaceModelItems applies them to the edges.
    const mgXform_c placement = view.viewXform * view.sheetXform;
    SetTransformedClipRegion(view.boundary, placement);
    if (view.breakRegions.empty()) {
        // The transform goes on "3dmodel" itself in this branch alone. For a broken view, each
        // region carries the full placement, and one here as well would apply it twice.
        SegApplyXform(placement);
        const SegmentScope includes("includes");
        BuildViewModel(document, drawing, position, processedItems);
        return;
    }

    const SegmentScope includes("includes");
    for (std::size_t i = 0; i < view.breakRegions.size(); ++i) {
        const SegmentScope region(LoadEString("break%d", static_cast<int>(i)));
        const mgVector_c offset = i < view.breakOffsets.size() ? view.breakOffsets[i] : mgVector_c();
        // The shift comes after the placement, so it is in sheet units: at a view scale of 0.5, an
        // offset of 0.02 still moves the piece by 0.02.
        const mgXform_c shifted = placement * mg_TranslateXform(offset);
        SegApplyXform(shifted);
        BuildViewModel(document, drawing, position, processedItems);
        // Uses the same shifted transform as the model, so that the clip region moves along with
        // its piece.
        ClipToBreakRegion(view.breakRegions[i], shifted);
    }
}
