// How the reader describes the look of a body, a face or a component. Colours are 0x00BBGGRR.
#pragma once

#include "platform/classlib/collections.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

enum class TextureRenderModes_e : int { Replace = 0, Modulate = 1 };

struct uoMaterialTextureProperties {
    /// Axis 0 is U, axis 1 is V.
    double getTextureScale(int axis) const;
    double getTextureTransX() const;
    double getTextureTransY() const;
    /// In degrees.
    double getTextureAngle() const;
    const CString& getTextureFilename() const;
    TextureRenderModes_e getTextureRenderMode() const;

    std::array<double, 2> scale = {1, 1};
    double transX = 0;
    double transY = 0;
    double angle = 0;
    CString filename;
    TextureRenderModes_e renderMode = TextureRenderModes_e::Replace;
};

enum class MappingStyle : std::uint8_t { None = 2, Box = 3, Planar = 4, Cylindrical = 5, Spherical = 6 };

struct uoKTAppearanceProperties {
    const CString& getKTShaderName() const;
    CString getBumpTextureFilename() const;

    MappingStyle mappingStyle = MappingStyle::None;
    std::uint32_t color1 = 0;
    std::array<float, 3> uDir = {1, 0, 0};
    std::array<float, 3> vDir = {0, 1, 0};
    std::array<float, 3> center = {};
    float faceWidth = 0;
    int colorForm = 0;
    float reflectivity = 0;
    float colorMix = 0;
    float bumpStrength = 0;
    float displacementDistance = 0;
    std::uint32_t flags = 0;
    std::uint32_t shaderType = 0;
    CString shaderName;
    CString bumpTextureFilename;
};

/// Each of the six values is a fraction, or a percentage when it lies outside 0 to 1.
struct uoMaterialProperties {
    const CString& getUserName() const;

    double ambient = 0;
    double diffuse = 0;
    double specular = 0;
    double shininess = 0;
    double transparency = 0;
    double emission = 0;
    std::optional<uoMaterialTextureProperties> texture;
    std::optional<uoKTAppearanceProperties> appearance;
    CString userName;
};

struct moVisualProperties_c {
    std::uint32_t color = 0;
    std::optional<uoMaterialProperties> material;
};

using VisualPropertiesByDisplayState = std::map<int, std::shared_ptr<moVisualProperties_c>>;

struct DecalFaceRecord {
    std::uint32_t faceId = 0;
    std::array<float, 3> values = {};
    bool mirrored = false;
};

struct DecalRecord {
    std::uint8_t mappingType = 0;
    std::array<float, 3> uDir = {1, 0, 0};
    std::array<float, 3> vDir = {0, 1, 0};
    std::array<float, 3> center = {};
    float faceWidth = 0;
    CString maskFile;
    bool maskInvert = false;
    std::vector<std::uint32_t> colorMasks;
    uoMaterialTextureProperties texture;
    uoMaterialProperties material;
    std::vector<DecalFaceRecord> faces;
};

/// Entries may be null.
using DecalList = std::vector<std::shared_ptr<DecalRecord>>;

/// The image files that a document carries, by the path that its textures know them by.
using EmbeddedImages = std::map<CString, CByteArray>;
