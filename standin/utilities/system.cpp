#include "platform/utilities/system.h"

#include "platform/foundation/file.h"

std::uint32_t Utils::HashKey(const EString& text)
{
    // FNV-1a
    std::uint32_t hash = 2166136261;
    for (const char byte : text.GetAsUTF8())
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619;
    return hash;
}

EString LocalUtils::FindExtension(const EString& path) { return EFile(path).GetExtension(); }
