// What the host can be asked to do. A command that fails says why, by a message or by an exception.
// Paths are as the person wrote them, and so they are in the reasons.
#pragma once

#include "platform/foundation/estring.h"

#include <vector>

struct OpenSettings {
    bool json = false;
    EString options;
    bool mbd = false;
    bool textures = false;
    EString symbols;
    bool answerYes = false;
};

struct SceneChanges {
    std::vector<std::string> removed; ///< Paths of segments.
    EString added;                    ///< A file with a list of segments, or empty.
};

bool Open(const EString& file, const OpenSettings& settings);
void Preview(const EString& file, const EString& image);
void Save(const EString& file, const SceneChanges& changes);
void Pack(const EString& description, const EString& file, bool zip);
