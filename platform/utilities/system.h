// What the viewer's utilities know about the machine and about the viewer's installation.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/handles.h"

#include <cstdint>

namespace Utils {

/// A Windows language id.
std::uint16_t GetSystemDefaultUILanguge();
std::uint32_t HashKey(const EString& text);
void DisplayHelpTopic(const EString& topic, const EString& section);

} // namespace Utils

namespace FontUtils {

/// The name itself for a font that has no other.
EString GetEnglishFontName(const EString& face);

} // namespace FontUtils

namespace LocalUtils {

/// The folder of the viewer's executable, without a backslash at its end.
EString GetViewerDir();
/// Without its dot; empty when there is none.
EString FindExtension(const EString& path);

} // namespace LocalUtils

/// Values below HKEY_CURRENT_USER. False when there is none of that name and type.
namespace RegistryUtils {

bool GetRegistryValue(const EString& key, const EString& name, std::uint32_t& value);
bool GetRegistryValue(const EString& key, const EString& name, EString& value);

} // namespace RegistryUtils

namespace ResourceHandleSetter {

/// Null when the module cannot be loaded.
ModuleHandle LoadResourceDLL(const EString& fileName);

} // namespace ResourceHandleSetter
