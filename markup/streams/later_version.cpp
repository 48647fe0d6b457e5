#include "markup/streams/later_version.h"

#include "addin/core/graphics.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "markup/streams/save_refusal.h"
#include "markup/streams/user_data_handler.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

namespace {

// The graphics kit's, and shared by all documents, so it is emptied before each use.
constexpr const char* kVersionScratch = "/include library/scratchversion";

void RemoveScratch()
{
    if (HoopsUtils::SegmentExists(kVersionScratch))
        Graphics().DeleteSegment(kVersionScratch);
}

} // namespace

bool IsOfLaterVersion(HoopsView& view, Block head)
{
    if (head.empty())
        return false;
    // Reading a record clears the viewer's flag, which has nothing to do with a stream that is being
    // replaced.
    HoopsModel& model = *view.GetHoopsModel();
    const ScopedValue flag(model.markupRecordFlag, model.markupRecordFlag);

    RemoveScratch();
    bool later = false;
    {
        // Whatever else the head holds goes into a segment that goes with it.
        const SegmentScope scratch(kVersionScratch);
        auto handler = std::make_unique<MarkupUserDataHandler>(view);
        const MarkupUserDataHandler& record = *handler;
        HStreamFileToolkit toolkit;
        toolkit.SetOpcodeHandler(TK_User_Data::kOpcode, std::move(handler));
        later = toolkit.ParseBuffer(head) == TK_Status::LaterVersion || record.HasReadLaterVersion();
    }
    RemoveScratch();
    return later;
}

bool MayReplace(HoopsView& view, Block head)
{
    return !IsOfLaterVersion(view, head) || RefuseSave(SaveRefusal::LaterVersion);
}
