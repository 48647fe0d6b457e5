/*
 * Moves the stamps segments of the markup sheets into one scratch segment, streams that segment
 * and moves them back. Gather has to come before a write, because it creates the segment that the
 * write opens. GiveBack ends the loan and deletes the segment, on whose existence HasScratchStamps
 * rests.
 */
#include "markup/streams/stamps_gatherer.h"

#include "markup/streams/layout.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

namespace {

constexpr const char* kScratchStamps = "/include library/scratchstamps";

/// The segment that holds all the stamps of a sheet.
struct StampsRecord {
    SceneKey key;
    EString place; ///< From the model segment.
};

std::vector<StampsRecord> CollectStamps(SceneKey model)
{
    std::vector<StampsRecord> records;
    for (const MarkupSheet& sheet : FindMarkupSheets(model)) {
        for (const NamedSegment& stamps : SubsegmentsWith("stamps", sheet.key))
            records.push_back({stamps.key, sheet.path});
    }
    return records;
}

} // namespace

void DispatcherProxy::Fire(HostEvent* event)
{
    if (m_dispatcher)
        m_dispatcher->Fire(event);
}

void DispatcherProxy::Send(HostEvent* event)
{
    if (m_dispatcher)
        m_dispatcher->Send(event);
}

// Root and path are the same segment, so removing the root removes just what Gather created.
StampsGatherer::StampsGatherer(EventDispatcher* dispatcher, HoopsView& view)
    : DispatcherProxy(dispatcher), m_view(view), m_scratch(kScratchStamps, kScratchStamps)
{}

StampsGatherer::~StampsGatherer()
{
    // After an explicit GiveBack this one finds no loans left and moves nothing.
    try {
        GiveBack();
        m_view.Update();
    } catch (...) {
        // The save is decided by now, and an exception from here would end the viewer's process.
    }
}

void StampsGatherer::Gather()
{
    m_scratch.Create();
    // The list is complete before the first move, so the search never walks a tree that Borrow is
    // changing.
    for (const StampsRecord& stamps : CollectStamps(m_view.GetHoopsModel()->GetModelSegmentKey()))
        m_scratch.Borrow(stamps.key, stamps.place);
}

bool StampsGatherer::WriteToStream(const BlockSink& stream) const
{
    return m_scratch.Write(m_view, std::nullopt, stream);
}

bool HasScratchStamps() { return HoopsUtils::SegmentExists(kScratchStamps); }
