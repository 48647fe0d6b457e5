#include "platform/utilities/network.h"

#include <algorithm>

bool NetUtils::IsFileLocal(const EString& path)
{
    constexpr const char* kSchemes[] = {"http://", "https://", "ftp://"};
    return std::ranges::none_of(kSchemes, [&](const char* scheme) { return path.FindNoCase(scheme) == 0; });
}
