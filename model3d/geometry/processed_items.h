// What one import has already put into the scene, so that no builder does it a second time.
#pragma once

#include "platform/graphics/types.h"

#include <unordered_map>
#include <unordered_set>

struct ComponentRecord;
struct uoTempPartTessData_c;

struct ProcessedItems {
    /// By face id: the shell of the face that was built last under that id.
    std::unordered_map<std::uint32_t, SceneKey> faceShells;

    // Those whose decals the viewer has been given.
    std::unordered_set<const uoTempPartTessData_c*> processedParts;
    std::unordered_set<const ComponentRecord*> processedComponents;
};
