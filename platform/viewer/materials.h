// The viewer's own description of materials and decals, which its photo-realistic rendering works from.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/foundation/geometry.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

class EDocument;

struct EKT_Data_Texture {
    void SetTextureUScale(float value);
    void SetTextureVScale(float value);
    void SetTextureTransX(float value);
    void SetTextureTransY(float value);
    void SetTextureFilename(const EString& value);
    /// In degrees.
    void SetTextureAngle(float value);
    void SetTextureRenderMode(int value);
    float GetTextureUScale() const;

    float uScale = 1;
    float vScale = 1;
    float transX = 0;
    float transY = 0;
    EString filename;
    float angle = 0;
    int renderMode = 0;
};

struct EKT_Data_KTAppearance {
    enum class EKT_MappingMode : int {};
    enum class EKT_SurfaceFinishShaderTypes_e : std::uint32_t {};

    void SetMaterialName(const EString& value);
    void SetTextureMappingMode(EKT_MappingMode value);
    void SetMaterialColor1(EColor value);
    void SetMaterialColor2(EColor value);
    void SetUDir(EGeoPoint value);
    void SetVDir(EGeoPoint value);
    void SetCenter(EGeoPoint value);
    void SetFaceWidth(float value);
    void SetColorForm(int value);
    void SetReflectivity(float value);
    void SetColorMix(float value);
    void setSurfaceFinishShaderType(EKT_SurfaceFinishShaderTypes_e value);
    void setBumpTextureFilename(const EString& value);
    void setBumpStrength(float value);
    void setDisplacementDistance(float value);
    void setCustomBumpIsStencilMap(bool value);
    const EString& GetMaterialName() const;
    EColor GetMaterialColor1() const;

    EString materialName;
    EKT_MappingMode mappingMode{};
    EColor color1;
    EColor color2;
    EGeoPoint uDir;
    EGeoPoint vDir;
    EGeoPoint center;
    float faceWidth = 0;
    int colorForm = 0;
    float reflectivity = 0;
    float colorMix = 0;
    EKT_SurfaceFinishShaderTypes_e shaderType{};
    EString bumpTextureFilename;
    float bumpStrength = 0;
    float displacementDistance = 0;
    bool customBumpIsStencilMap = false;
};

struct EKT_Data_Material {
    void SetTransparency(float value);
    void SetEmission(float value);
    void SetAmbient(float value);
    void SetDiffuse(float value);
    void SetSpecular(float value);
    void SetShininess(float value);

    EKT_Data_KTAppearance& CreateKTAppearancesData();
    void RemoveKTAppearancesData();
    /// Null when the material has none.
    const EKT_Data_KTAppearance* GetKTAppearancesData() const;
    EKT_Data_Texture& CreateTextureData();
    void RemoveTextureData();

    float transparency = 0;
    float emission = 0;
    float ambient = 0;
    float diffuse = 0;
    float specular = 0;
    float shininess = 0;
    std::optional<EKT_Data_KTAppearance> appearance;
    std::optional<EKT_Data_Texture> texture;
};

class EKT_MaterialMgr {
public:
    /// Keeps a copy, in place of the one that the segment had.
    virtual void SetMaterial(SceneKey segment, const EKT_Data_Material& material) = 0;

protected:
    ~EKT_MaterialMgr() = default;
};

struct EKT_Data_Decal {
    enum class EKT_Data_Decal_MappingType : int {};
    enum class EKT_Data_Decal_MaskType { None = 0, Image = 1, Colors = 2 };

    struct EKT_Data_DecalFace {
        std::int32_t faceId = 0;
        EString segmentPath; ///< Of the segment that holds the face's shell.
        EString pathPrefix;  ///< Of the one component that shows the decal; empty when all do.
        std::array<float, 3> values = {};
    };

    void SetTextureMappingMode(EKT_Data_Decal_MappingType value);
    void SetUDir(EGeoPoint value);
    void SetVDir(EGeoPoint value);
    void SetCenter(EGeoPoint value);
    void SetFaceWidth(float value);
    void SetMaskFilename(const EString& value);
    void SetMaskType(EKT_Data_Decal_MaskType value);
    void SetMaskInvert(bool value);
    void AddColorMask(EColor color);
    void AddDecalFace(const EKT_Data_DecalFace& face);
    EKT_Data_Texture& TextureProperties();
    EKT_Data_Material& MaterialProperties();

    EKT_Data_Decal_MappingType mappingType{};
    EGeoPoint uDir;
    EGeoPoint vDir;
    EGeoPoint center;
    float faceWidth = 0;
    EString maskFilename;
    EKT_Data_Decal_MaskType maskType{};
    bool maskInvert = false;
    std::vector<EColor> colorMasks;
    std::vector<EKT_Data_DecalFace> faces;
    EKT_Data_Texture texture;
    EKT_Data_Material material;
};

struct EKT_Data_DecalSet {
    /// The new decal belongs to the set.
    EKT_Data_Decal& AddDecal();

    std::deque<EKT_Data_Decal> decals;
};

class EI_KT_DecalMgr_Doc {
public:
    /// Null for a document that shows no decals.
    static EI_KT_DecalMgr_Doc* Get(EDocument& document);

    virtual EKT_Data_DecalSet& GetDecalSet() = 0;
    /// The bytes of an image file, under the name that decals know it by.
    virtual void AddImage(const EString& name, std::span<const std::uint8_t> file) = 0;

protected:
    ~EI_KT_DecalMgr_Doc() = default;
};
