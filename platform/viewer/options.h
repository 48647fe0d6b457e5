// The viewer's settings that concern this module.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

enum class TextureMode { Off = 0, On = 2 };

struct SymbolFileOption {
    bool useDefault = false;
    EString path;
};

struct VantixOptions {
    static VantixOptions& GetOptions();

    TextureMode textureMode = TextureMode::Off;
    SymbolFileOption symbolFile;
    bool docMgrLookupDisabled = false;
    bool mbdEnabled = false;              ///< Model-based definition: views, face ids and annotation data.
    std::uint32_t greyedColor = 0x808080; ///< 0x00BBGGRR
};
