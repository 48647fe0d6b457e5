/*
 * Hands out the stored values of lights, walls, scene data and scenes, with nothing computed on
 * the way.
 */
#include "platform/reader/render_scene.h"

moLight_c::Type moLight_c::getLightType() const { return lightType; }

bool qxWall_c::isShown() const { return shown; }
// The wall keeps ownership, and the pointer is null where it has no properties.
const moVisualProperties_c* qxWall_c::getVizProp() const { return visualProperties.get(); }

const CString& kqSceneData_c::getBackgroundEnvImage() const { return backgroundEnvImage; }
const CString& kqSceneData_c::getBackgroundImage() const { return backgroundImage; }

void qxScene_c::getFloorLocation(mgPoint_c& point, mgVector_c& normal) const
{
    point = floorPoint;
    normal = floorNormal;
}
