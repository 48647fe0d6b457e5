// The view in which the viewer shows a document.
#pragma once

#include "platform/graphics/types.h"
#include "platform/handles.h"
#include "platform/viewer/extensions.h"

#include <string_view>
#include <vector>

class HoopsModel;

/// The graphics kit's share of a view.
class HBaseView {
public:
    virtual SceneKey GetModelKey() const = 0;
    /// The segment that holds the camera.
    virtual SceneKey GetSceneKey() const = 0;
    virtual void Update() = 0;

protected:
    ~HBaseView() = default;
};

class HoopsView : public HBaseView {
public:
    virtual HoopsModel* GetHoopsModel() = 0;
    virtual WindowHandle GetWindowHandle() const = 0;
    virtual EExtensionList<EI_View_Extension>& GetExtensionList() = 0;

    virtual void SetEnableSave(bool enable) = 0;
    virtual void SetAutoLoadMarkup(bool load) = 0;
    virtual void SetAutoLoadMarkupFromQXFiles(bool load) = 0;
    virtual bool GetAutoLoadMarkupFromQXFiles() const = 0;
    /// Marks the view as built from a CAD document's display lists.
    virtual void SetIsLegacyQXFile() = 0;
    virtual bool GetIsLegacyQXFile() const = 0;

    virtual void SetInitialCameraAndBounds(const SceneMatrix& matrix, HPoint low, HPoint high) = 0;
    virtual void NotifyCameraChanged(bool animate, bool redraw) = 0;
    /// The box around a segment's contents, in its owner's coordinates. An empty one leaves the corners
    /// alone.
    virtual void ComputeCircumcuboidBySpec(std::string_view segment, HPoint& low, HPoint& high) = 0;

    int displayCode = 0;
    bool displayFlag = false;
    bool hasConfigObjects = false;
    int configObjectCount = 0;
    std::vector<const void*> configObjects; ///< The reader's own objects, one for each configuration built.

protected:
    ~HoopsView() = default;
};
