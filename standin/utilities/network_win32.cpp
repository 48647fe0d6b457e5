#include "platform/utilities/network.h"

#include <urlmon.h>

bool NetUtils::DownloadFile(WindowHandle /*owner*/, const EString& localPath, const EString& address)
{
    return URLDownloadToFileW(nullptr, address.GetAsWide().c_str(), localPath.GetAsWide().c_str(), 0,
                              nullptr) == S_OK;
}
