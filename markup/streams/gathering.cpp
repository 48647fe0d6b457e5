#include "markup/streams/gathering.h"

#include "addin/core/host_context.h"
#include "addin/core/scope_exit.h"
#include "markup/streams/save_refusal.h"
#include "platform/viewer/model.h"
#include "platform/viewer/stream_sessions.h"
#include "platform/viewer/view.h"

bool StoreGathered(EDocument& document, const StorageSteps& steps)
{
    HoopsView* view = document.GetHoopsView();
    // With no model segment nothing can be gathered, and the writers would remove what the document holds.
    if (!view || view->GetHoopsModel()->GetModelSegmentKey() == kNoKey)
        return RefuseSave(SaveRefusal::NoModelSegment);

    try {
        ReviewsGatherer reviews(*view);
        StampsGatherer stamps(GetThreadEventDispatcher(CurrentThreadId()), *view);
        // After the gatherers, so that it runs before they tell the viewer, also when a step throws.
        const ScopeExit release([&] {
            if (steps.release)
                steps.release();
        });
        reviews.Gather();
        stamps.Gather();
        const bool written = steps.write(reviews, stamps);
        // A segment that could not go back is lost to the scene, so the save fails before anything is
        // committed. Each gatherer tries all of its own.
        const bool stampsBack = stamps.GiveBack();
        const bool reviewsBack = reviews.GiveBack();
        return written && stampsBack && reviewsBack && (!steps.commit || steps.commit());
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteModel(EDocument& document, const BlockSink& stream)
{
    EFileWriter_Vantix_Stream_Session session(document, true, kStreamBlockSize);
    return WriteBlocks([&](Block& block) { return session.GetNextBuffer(block); }, stream);
}
