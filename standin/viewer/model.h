// A document's model, with all that it was told in plain sight.
#pragma once

#include "platform/viewer/model.h"

#include <set>

namespace standin {

// The getters and setters meet in no field: what a setter stores is read from the public fields,
// and what a getter returns is changed by assigning to them.
class Model final : public HoopsModel {
public:
    // The model segment and the root are one key here, so both answer kNoKey until a key is
    // assigned.
    SceneKey GetModelSegmentKey() const override { return key; }
    SceneKey GetRootKey() const override { return key; }
    EString GetFileName() const override { return fileName; }
    bool IsExploded() const override { return exploded; }
    LoadState GetLoadState() const override { return loadState; }

    void SetHasModelViews(bool has) override { hasModelViews = has; }
    void SetShaded(bool isShaded) override { shaded = isShaded; }
    void SetModified(bool isModified, bool /*notify*/) override { modified = isModified; }
    // The names form a set, so a name added twice is gone after one removal, and removing an
    // unknown name changes nothing.
    void AddToTextureList(const EString& imageName) override { textureNames.insert(imageName); }
    void RemoveFromTextureList(const EString& imageName) override { textureNames.erase(imageName); }
    void SetIsRefreshingOLE(bool refreshing) override { refreshingOle = refreshing; }
    void SetHasRegenOLEObjects(bool has) override { hasOleObjects = has; }

    SceneKey key = kNoKey;
    EString fileName;
    bool exploded = false;
    // Starts out true, unlike the other flags.
    bool hasModelViews = true;
    bool shaded = false;
    bool modified = false;
    std::set<EString> textureNames;
    LoadState loadState = LoadState::Ready;
    bool refreshingOle = false;
    bool hasOleObjects = false;
};

} // namespace standin
