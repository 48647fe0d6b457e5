// The model that a viewer document shows: its segments, and what the viewer knows about them.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

class EDocument;

enum class DocumentMode { Plain = 0, Pinned = 1, Mode2 = 2, Mode4 = 4, Mode5 = 5 };

enum class LoadState { Ready = 0, Loading = 1, Cancelled = 2, Failed = 3 };

class HoopsModel {
public:
    /// kNoKey while there is no model segment.
    virtual SceneKey GetModelSegmentKey() const = 0;
    virtual SceneKey GetRootKey() const = 0;
    virtual EString GetFileName() const = 0;
    virtual bool IsExploded() const = 0;
    virtual LoadState GetLoadState() const = 0;

    virtual void SetHasModelViews(bool has) = 0;
    virtual void SetShaded(bool shaded) = 0;
    virtual void SetModified(bool modified, bool notify) = 0;
    virtual void AddToTextureList(const EString& imageName) = 0;
    virtual void RemoveFromTextureList(const EString& imageName) = 0;
    virtual void SetIsRefreshingOLE(bool refreshing) = 0;
    virtual void SetHasRegenOLEObjects(bool has) = 0;

    EDocument* document = nullptr;
    SceneKey includeKey = kNoKey;         ///< The segment below which shared images are kept.
    EString configurationName = "<none>"; ///< The configuration on show.

    DocumentMode documentMode = DocumentMode::Plain; ///< An import leaves Pinned as it is.
    bool documentModeFlag1 = false;
    bool documentModeFlag2 = false;
    bool displayListFlag = false;
    std::uint32_t displayListColor = 0;
    EString displayListVersion;
    bool markupRecordFlag = true;

    bool keepViewDisplay = false;
    bool keepCamera = false;
    SceneMatrix initialMatrix = kIdentityMatrix;

protected:
    ~HoopsModel() = default;
};
