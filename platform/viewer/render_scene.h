// The setting in which the viewer renders a model: lights, floor, walls and environment.
#pragma once

#include "platform/viewer/materials.h"

struct EKT_Scene_Light {
    enum class Kind { Directional = 0, Spot = 1, Point = 2 };

    Kind kind{};
    std::array<float, 3> levels = {};
    EColor color;
    bool flagA = false;
    bool flagB = false;
    EGeoPoint position;
    // Of a spot light.
    EGeoPoint direction;
    std::array<float, 2> extras = {};
};

struct EKT_Scene_LightData {
    void SetAmbient(float value);
    void SetAmbientColor(EColor value);
    void AddLight(const EKT_Scene_Light& light);

    float ambient = 0;
    EColor ambientColor;
    std::vector<EKT_Scene_Light> lights;
};

struct EKT_Scene_Wall {
    std::array<EGeoPoint, 6> points = {}; ///< The four corners come first.
    bool flag = false;
    EKT_Data_Material material;
};

struct EKT_Scene_SceneData {
    void SetIsSet(bool value);
    void SetIsFloorSet(bool value);
    void SetFloor(const EKT_Scene_Wall& value);
    void SetWalls(const std::vector<EKT_Scene_Wall>& value);
    void SetFloorReflectivity(float value);

    bool isSet = false;
    bool isFloorSet = false;
    EKT_Scene_Wall floor;
    std::vector<EKT_Scene_Wall> walls;
    float floorReflectivity = 0;
};

struct EKT_Scene_EnvironmentData {
    void SetIsSet(bool value);
    void SetBGType(int value);
    void SetBGImageType(int value);
    void SetBGColor1(EColor value);
    void SetBGColor2(EColor value);
    void SetEnvMapName(const EString& value);
    void SetBackgroundEnvMapName(const EString& value);
    void SetDoesBackgroundRotate(bool value);
    void SetUpVector(EGeoPoint value);
    void SetUpVectorRotation(float value);

    bool isSet = false;
    int backgroundType = 0;
    int backgroundImageType = 0;
    EColor backgroundColor1;
    EColor backgroundColor2;
    EString envMapName;
    EString backgroundEnvMapName;
    bool backgroundRotates = false;
    EGeoPoint upVector;
    float upVectorRotation = 0;
};

/// Keeps a copy of the last record of each kind.
class EKT_SceneMgr {
public:
    virtual void SetLightData(const EKT_Scene_LightData& data) = 0;
    virtual void SetSceneData(const EKT_Scene_SceneData& data) = 0;
    virtual void SetEnvironmentData(const EKT_Scene_EnvironmentData& data) = 0;

protected:
    ~EKT_SceneMgr() = default;
};
