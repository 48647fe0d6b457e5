#include "markup/streams/gathering.h"

#include "addin/core/host_context.h"
#include "markup/streams/unread_markup.h"
#include "platform/viewer/model.h"
#include "platform/viewer/stream_sessions.h"
#include "platform/viewer/view.h"

bool StoreGathered(EDocument& document,
                   const std::function<bool(const ReviewsGatherer&, const StampsGatherer&)>& store)
{
    HoopsView* view = document.GetHoopsView();
    if (!view)
        return false;

    try {
        ReviewsGatherer reviews(*view);
        StampsGatherer stamps(GetThreadEventDispatcher(CurrentThreadId()), *view);
        if (view->GetHoopsModel()->GetModelSegmentKey() != kNoKey) {
            reviews.Gather();
            stamps.Gather();
        }
        const bool stored = store(reviews, stamps);
        // The document's markup is now the scene's.
        if (stored && reviews.HasReviews())
            ForgetMarkupNotLoaded(document);
        return stored;
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteModel(EDocument& document, const BlockSink& stream)
{
    EFileWriter_Vantix_Stream_Session session(document, true, kStreamBlockSize);
    return WriteBlocks([&](Block& block) { return session.GetNextBuffer(block); }, stream);
}
