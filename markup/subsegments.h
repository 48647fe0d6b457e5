// Finds the segments that the viewer tells apart by their names. Names compare without case.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <vector>

struct NamedSegment {
    SceneKey key;
    EString name;
};

// Both look into the segment that the path leads to from the owner, which need not exist.
std::vector<NamedSegment> SubsegmentsWith(const EString& word, SceneKey owner, const char* path = ".");
std::vector<NamedSegment> SubsegmentsStartingWith(const EString& prefix, SceneKey owner,
                                                  const char* path = ".");
