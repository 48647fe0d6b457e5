// The setting of a model's photo-realistic view: its lights, floor, walls and environment.
// Any pointer may be null.
#pragma once

#include "platform/reader/appearance.h"
#include "platform/reader/geometry.h"

struct moLight_c {
    /// A document may hold types that are not listed.
    enum class Type : int { Ambient = 1, Spot = 2, Point = 3, Directional = 4 };

    Type getLightType() const;

    Type lightType{};
    double level1 = 0;
    double level2 = 0;
    double level3 = 0;
    std::uint32_t colour = 0; ///< 0x00BBGGRR
    int markA = 0;
    int markB = 0;
    mgPoint_c position;
    // Of a spot light.
    mgVector_c direction;
    double extra1 = 0;
    double extra2 = 0;
};

using LightList = std::vector<std::shared_ptr<moLight_c>>;

struct qxWall_c {
    bool isShown() const;
    const moVisualProperties_c* getVizProp() const;

    bool shown = true;
    int mark = 0;
    std::array<std::array<float, 3>, 6> points = {}; ///< The four corners come first.
    std::shared_ptr<moVisualProperties_c> visualProperties;
};

struct kqSceneData_c {
    /// Red, green and blue, from 0 to 1.
    using Color = std::array<double, 3>;

    const CString& getBackgroundEnvImage() const;
    const CString& getBackgroundImage() const;

    int backgroundType = 0;
    int backgroundImageType = 0;
    Color backgroundColour1 = {};
    Color backgroundColour2 = {};
    CString backgroundEnvImage;
    CString backgroundImage;
    int backgroundRotates = 0;
};

struct qxScene_c {
    void getFloorLocation(mgPoint_c& point, mgVector_c& normal) const;

    std::map<int, std::shared_ptr<qxWall_c>> walls; ///< The first is the floor.
    float floorReflectivity = 0;
    mgPoint_c floorPoint;
    mgVector_c floorNormal = {0, 1, 0};
    std::optional<kqSceneData_c> sceneData;
    int kind = 0;
    mgXform_c xform;
    double upRotation = 0;
};
