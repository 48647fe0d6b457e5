// Damage that a zip file's own checks find, made to one entry of a document.
#pragma once

#include "platform/foundation/estring.h"

#include <string_view>

/// Changes a byte of the packed data of the entry, whose checksum then fails. Ends the test when the file has
/// no such entry.
void DamageZipEntry(const EString& path, std::string_view name);
