// A view that draws nothing, with all that it was told in plain sight.
#pragma once

#include "platform/viewer/view.h"
#include "standin/viewer/extension_list.h"

#include <optional>

namespace standin {

// The arguments of one SetInitialCameraAndBounds call, kept together so that they can be present
// or absent as one.
struct InitialCamera {
    SceneMatrix matrix;
    HPoint low;
    HPoint high;
};

// Setters leave their values in public fields, and requests to redraw or to follow the camera are
// only counted. The view refers to its model and does not own it.
class View final : public HoopsView {
public:
    View(HoopsModel& model, SceneKey sceneKey);

    SceneKey GetModelKey() const override;
    SceneKey GetSceneKey() const override { return m_sceneKey; }
    void Update() override { ++updateCount; }

    HoopsModel* GetHoopsModel() override { return &m_model; }
    WindowHandle GetWindowHandle() const override { return window; }
    ExtensionList<EI_View_Extension>& GetExtensionList() override { return m_extensions; }

    void SetEnableSave(bool enable) override { saveEnabled = enable; }
    void SetAutoLoadMarkup(bool load) override { loadsMarkup = load; }
    void SetAutoLoadMarkupFromQXFiles(bool load) override { loadsMarkupFromCadFiles = load; }
    bool GetAutoLoadMarkupFromQXFiles() const override { return loadsMarkupFromCadFiles; }
    // Goes one way: there is no setter that takes the flag back.
    void SetIsLegacyQXFile() override { builtFromDisplayLists = true; }
    bool GetIsLegacyQXFile() const override { return builtFromDisplayLists; }

    void SetInitialCameraAndBounds(const SceneMatrix& matrix, HPoint low, HPoint high) override;
    // Both flags are dropped, so each call counts as one change whatever they say.
    void NotifyCameraChanged(bool /*animate*/, bool /*redraw*/) override { ++cameraChangeCount; }
    void ComputeCircumcuboidBySpec(std::string_view segment, HPoint& low, HPoint& high) override;

    WindowHandle window = nullptr;
    bool saveEnabled = false;
    bool loadsMarkup = false;
    // Apart from direct calls of its setter, this is turned on when a stream session has read the
    // model to its end.
    bool loadsMarkupFromCadFiles = false;
    bool builtFromDisplayLists = false;
    // Empty until the first call; a later call replaces all three values.
    std::optional<InitialCamera> initialCamera;
    int cameraChangeCount = 0;
    int updateCount = 0;

private:
    // The model has to outlive the view, which uses it through this reference.
    HoopsModel& m_model;
    SceneKey m_sceneKey;
    ExtensionList<EI_View_Extension> m_extensions;
};

} // namespace standin
