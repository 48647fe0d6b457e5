#include "model3d/structure/part_instances.h"

#include "addin/core/segments.h"
#include "model3d/geometry/current_configuration.h"
#include "model3d/geometry/shared_bodies.h"
#include "model3d/structure/layer_scope.h"
#include "platform/foundation/format.h"
#include "platform/viewer/model.h"
#include "platform/viewer/options.h"

#include <set>

void BuildPartInstances(EDocument& document, const ModelDisplayData& part, std::span<const int> bodyIds)
{
    const uoTempPartTessData_c* tessellation = CurrentTessellation(part.document, part);
    if (!tessellation)
        return;

    const EString modelPath = SegGetPath(document.GetHoopsModel()->GetModelSegmentKey());
    const std::set<int> chosen(bodyIds.begin(), bodyIds.end());
    for (int i = 0; i < std::ssize(tessellation->bodies); ++i) {
        const auto& body = tessellation->bodies[i];
        if (!body || !(chosen.empty() || chosen.contains(body->bodyId)))
            continue;

        const LayerScope layer(0);
        const SegmentScope instance(LoadEString("instance%d", i));
        IncludeSharedBody(modelPath, *body, tessellation->displayState);
        if (VantixOptions::GetOptions().mbdEnabled)
            SegSetOption("mbd_comp_name", body->name);
    }
}
