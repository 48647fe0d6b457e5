// The C runtime's locales that the module starts with.
#pragma once

#include <cstdint>
#include <vector>

struct LocaleSetting {
    int category;
    const wchar_t* name; ///< Empty for the system's default.
};

/// To be applied in order. The languages are Windows language ids.
std::vector<LocaleSetting> StartUpLocales(std::uint16_t userLanguage, std::uint16_t systemInterfaceLanguage);
