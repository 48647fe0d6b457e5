// What one import has already put into the scene, so that no builder does it a second time.
#pragma once

#include "platform/graphics/types.h"

#include <map>
#include <set>
#include <unordered_set>
#include <vector>

struct ComponentRecord;
struct uoTempBodyTessData_c;
struct uoTempPartTessData_c;

/// Each with its face's id, sorted. Keys grow, so of the shells under one id the last was built last.
using BodyShells = std::vector<std::pair<std::uint32_t, SceneKey>>;

struct ProcessedItems {
    /// By face id: the shell that a decal on that face goes onto, which at first is the one built last.
    std::map<std::uint32_t, SceneKey> faceShells;
    /// By body and display state. An id alone may stand for a face in each part of an assembly.
    std::map<std::pair<const uoTempBodyTessData_c*, int>, BodyShells> bodyShells;

    // Those whose decals the viewer has been given. A part keeps a list of decals for each display state, and
    // components may show one part in several states.
    std::set<std::pair<const uoTempPartTessData_c*, int>> processedParts;
    std::unordered_set<const ComponentRecord*> processedComponents;
};
