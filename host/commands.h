// What the host can be asked to do. A command that fails says why, by a message or by an exception.
#pragma once

#include "platform/foundation/estring.h"

struct OpenSettings {
    bool json = false;
    EString options;
    bool mbd = false;
    bool textures = false;
    EString symbols;
    bool answerYes = false;
};

bool Open(const EString& file, const OpenSettings& settings);
void Preview(const EString& file, const EString& image);
void Pack(const EString& description, const EString& file, bool zip);
