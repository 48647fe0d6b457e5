// What one import has already put into the scene, so that no builder does it a second time.
#pragma once

#include "platform/graphics/types.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

struct ComponentRecord;
struct uoTempBodyTessData_c;
struct uoTempPartTessData_c;

struct ProcessedItems {
    /// By face id: the shell that a decal on that face goes onto, which at first is the one built last.
    std::unordered_map<std::uint32_t, SceneKey> faceShells;
    /// By body, display state and face id. An id alone may stand for a face in each part of an assembly.
    std::map<std::tuple<const uoTempBodyTessData_c*, int, std::uint32_t>, SceneKey> bodyShells;

    // Those whose decals the viewer has been given.
    std::unordered_set<const uoTempPartTessData_c*> processedParts;
    std::unordered_set<const ComponentRecord*> processedComponents;
};
