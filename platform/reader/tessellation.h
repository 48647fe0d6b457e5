// The reader's triangles: faces, bodies and parts, and the components of an assembly.
//
// Counts are as the document states them, whatever the arrays hold. Any pointer may be null.
#pragma once

#include "platform/reader/appearance.h"
#include "platform/reader/geometry.h"

constexpr int kNoDisplayState = -1;

struct StripGroupSet {
    int groupCount = 0;
    std::vector<std::int32_t> stripsPerGroup;
    std::vector<std::int32_t> hasParameters; ///< A flag for each group, or empty.
    std::vector<std::int32_t> stripLengths;
    std::vector<float> points;
    std::vector<float> normals;
};

/// Triangle strips that follow one another in the vertex arrays.
struct FaceMesh {
    std::optional<StripGroupSet> stripGroups;
    int triangleCount = 0;
    int stripCount = 0;
    std::vector<std::int32_t> stripLengths;
    std::vector<float> points;      ///< Three floats a vertex.
    std::vector<float> normals;     ///< Three floats a vertex.
    std::vector<float> uvs;         ///< Two floats a vertex, or empty.
    std::vector<float> extraParams; ///< Three floats a vertex, or empty.
};

struct uoTempFaceTessData_c {
    const moVisualProperties_c* getFaceVizProp(int displayState) const;

    FaceMesh mesh;
    std::uint32_t faceId = 0;
    VisualPropertiesByDisplayState visualProperties;
};

struct uoTempBodyTessData_c {
    const moVisualProperties_c* getBodyVizProp(int displayState) const;

    int bodyId = 0;
    CString name;
    std::vector<std::shared_ptr<uoTempFaceTessData_c>> faces;
    bool showBackFaces = false;
    bool keepCorners = false;
    DecalList decals;
    VisualPropertiesByDisplayState visualProperties;
};

struct uoTempPartTessData_c {
    const moVisualProperties_c* getModelVizProp(int state) const;

    std::vector<std::shared_ptr<uoTempBodyTessData_c>> bodies;
    std::map<int, DecalList> decalsByDisplayState;
    int displayState = kNoDisplayState;
    VisualPropertiesByDisplayState visualProperties;
};

struct ComponentRecord {
    CString path; ///< From the top down, such as "Shaft-1@Gearbox/Key-2@Shaft".
    mgXform_c transform;
    CString configName;
    std::shared_ptr<moVisualProperties_c> visualProperties;
    bool visible = true;
    CString baseName;
    CString filePath;
    bool trimName = false;
    CString description;
    std::shared_ptr<uoTempPartTessData_c> partTessellation; ///< Null for a sub-assembly.
    int layer = 0;
    DecalList decals;
    int displayState = kNoDisplayState;
};

using uoTempAssemblySHDDataArray_c = std::vector<std::shared_ptr<ComponentRecord>>;
