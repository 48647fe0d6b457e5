#include "platform/utilities/message_box.h"

#include "standin/viewer/viewer.h"

namespace {

const char* CaptionText(MessageCaption caption)
{
    switch (caption) {
    case MessageCaption::SymbolLibrary:
        return "Symbol Library";
    case MessageCaption::FutureVersion:
        return "Future Version";
    case MessageCaption::Error:
        break;
    }
    return "Error";
}

} // namespace

MessageAnswer VantixMessageBox(const EString& text, MessageFlags flags, MessageCaption caption,
                               WindowHandle owner)
{
    return VantixMessageBox(text, CaptionText(caption), flags, 0, owner);
}

MessageAnswer VantixMessageBox(const EString& text, const EString& caption, MessageFlags flags, int /*id*/,
                               WindowHandle /*owner*/)
{
    standin::Viewer& viewer = standin::Viewer::Current();
    viewer.messages.push_back({caption, text, flags});
    if (viewer.messageSink)
        viewer.messageSink(viewer.messages.back());

    const bool isQuestion = flags == MessageFlags::YesNo || flags == MessageFlags::YesNoQuestion;
    return isQuestion ? viewer.answerToQuestions : MessageAnswer::Ok;
}
