/*
 * Stores a scene's settings in three separate holders: lights, floor with walls, and background
 * with environment. Setters write one field each, check no range and touch no other field, so they
 * can be called in any order. Lights are the exception, since they add up instead of being
 * replaced.
 */
#include "platform/viewer/render_scene.h"

void EKT_Scene_LightData::SetAmbient(float value) { ambient = value; }
void EKT_Scene_LightData::SetAmbientColor(EColor value) { ambientColor = value; }
// Appends, so a light given twice is held twice.
void EKT_Scene_LightData::AddLight(const EKT_Scene_Light& light) { lights.push_back(light); }

// Setting a floor or walls doesn't raise this flag; the caller has to do it.
void EKT_Scene_SceneData::SetIsSet(bool value) { isSet = value; }
void EKT_Scene_SceneData::SetIsFloorSet(bool value) { isFloorSet = value; }
void EKT_Scene_SceneData::SetFloor(const EKT_Scene_Wall& value) { floor = value; }
// Replaces the whole list, so an empty vector removes the walls.
void EKT_Scene_SceneData::SetWalls(const std::vector<EKT_Scene_Wall>& value) { walls = value; }
void EKT_Scene_SceneData::SetFloorReflectivity(float value) { floorReflectivity = value; }

void EKT_Scene_EnvironmentData::SetIsSet(bool value) { isSet = value; }
void EKT_Scene_EnvironmentData::SetBGType(int value) { backgroundType = value; }
void EKT_Scene_EnvironmentData::SetBGImageType(int value) { backgroundImageType = value; }
void EKT_Scene_EnvironmentData::SetBGColor1(EColor value) { backgroundColor1 = value; }
void EKT_Scene_EnvironmentData::SetBGColor2(EColor value) { backgroundColor2 = value; }
void EKT_Scene_EnvironmentData::SetEnvMapName(const EString& value) { envMapName = value; }
void EKT_Scene_EnvironmentData::SetBackgroundEnvMapName(const EString& value)
{
    backgroundEnvMapName = value;
}
void EKT_Scene_EnvironmentData::SetDoesBackgroundRotate(bool value) { backgroundRotates = value; }
void EKT_Scene_EnvironmentData::SetUpVector(EGeoPoint value) { upVector = value; }
void EKT_Scene_EnvironmentData::SetUpVectorRotation(float value) { upVectorRotation = value; }
