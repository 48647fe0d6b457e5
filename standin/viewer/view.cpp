/*
 * Answers for a view from its model and the current graphics kit. The model key is asked for on
 * each call, so it follows a change in the model.
 */
#include "standin/viewer/view.h"

#include "platform/viewer/model.h"
#include "standin/graphics/bounds.h"
#include "standin/graphics/graphics_kit.h"

namespace standin {

View::View(HoopsModel& model, SceneKey sceneKey) : m_model(model), m_sceneKey(sceneKey) {}

SceneKey View::GetModelKey() const { return m_model.GetModelSegmentKey(); }

void View::SetInitialCameraAndBounds(const SceneMatrix& matrix, HPoint low, HPoint high)
{
    initialCamera = InitialCamera{matrix, low, high};
}

void View::ComputeCircumcuboidBySpec(std::string_view segment, HPoint& low, HPoint& high)
{
    GraphicsKit& kit = GraphicsKit::Current();
    const Segment* found = kit.FindPath(segment);
    // Without a segment at the path, or without bounds for it, low and high keep the values that
    // the caller gave them.
    if (const std::optional<Bounds> bounds = found ? ComputeBounds(kit.Tree(), *found) : std::nullopt) {
        low = bounds->low;
        high = bounds->high;
    }
}

} // namespace standin
