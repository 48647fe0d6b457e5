#include "platform/utilities/system.h"
#include "standin/viewer/viewer.h"

void Utils::DisplayHelpTopic(const EString& topic, const EString&)
{
    standin::Viewer::Current().helpTopicsShown.push_back(topic);
}
