// The values that RegistryUtils finds, private to a test.
#pragma once

#include "platform/foundation/estring.h"

#include <cstdint>

// The first call hides the real HKEY_CURRENT_USER from the process, which runs this one test.
void SetUserSetting(const EString& key, const EString& name, std::uint32_t value);
void SetUserSetting(const EString& key, const EString& name, const EString& value);
