// A machine without a temporary folder or a network, whose message box is the viewer's.
#include "drawing2d/symbols/system_services.h"
#include "platform/utilities/message_box.h"
#include "platform/utilities/network.h"

EString MakeTempFileName(const EString& /*extension*/) { return {}; }

bool NetUtils::DownloadFile(WindowHandle /*owner*/, const EString& /*localPath*/, const EString& /*address*/)
{
    return false;
}

void ShowSystemErrorBox(WindowHandle owner, const EString& text, const EString& caption)
{
    VantixMessageBox(text, caption, MessageFlags::Error, 0, owner);
}
