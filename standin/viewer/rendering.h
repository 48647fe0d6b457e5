// The managers of a document's materials, decals and render scene, with all that they were told in plain
// sight.
#pragma once

#include "platform/classlib/collections.h"
#include "platform/viewer/render_scene.h"

#include <map>

namespace standin {

class MaterialManager final : public EKT_MaterialMgr {
public:
    void SetMaterial(SceneKey segment, const EKT_Data_Material& material) override
    {
        // The last material given for a segment wins, since the assignment replaces an earlier
        // one.
        bySegment[segment] = material;
    }

    std::map<SceneKey, EKT_Data_Material> bySegment;
};

class DecalManager final : public EI_KT_DecalMgr_Doc {
public:
    // Hands out the member itself, so what a caller changes through the reference lands in
    // decalSet without a setter.
    EKT_Data_DecalSet& GetDecalSet() override { return decalSet; }
    void AddImage(const EString& name, std::span<const std::uint8_t> file) override
    {
        // The first file under a name stays: try_emplace leaves an existing entry alone. The bytes
        // are copied, so the caller's span need not outlive the call.
        images.try_emplace(name, file.begin(), file.end());
    }

    EKT_Data_DecalSet decalSet;
    std::map<EString, CByteArray> images;
};

class SceneManager final : public EKT_SceneMgr {
public:
    void SetLightData(const EKT_Scene_LightData& data) override { lightData = data; }
    void SetSceneData(const EKT_Scene_SceneData& data) override { sceneData = data; }
    void SetEnvironmentData(const EKT_Scene_EnvironmentData& data) override { environmentData = data; }

    // Each of the three is empty until its setter is called, which tells data never given from
    // data given with default values.
    std::optional<EKT_Scene_LightData> lightData;
    std::optional<EKT_Scene_SceneData> sceneData;
    std::optional<EKT_Scene_EnvironmentData> environmentData;
};

} // namespace standin
