// Takes the stamps of all sheets out of the scene for the length of a save.
#pragma once

#include "markup/streams/scratch_segment.h"
#include "platform/viewer/events.h"

/// Passes events on to a thread's dispatcher, when the thread has one.
class DispatcherProxy {
public:
    explicit DispatcherProxy(EventDispatcher* dispatcher) : m_dispatcher(dispatcher) {}
    virtual ~DispatcherProxy() = default;

    virtual void Fire(HostEvent* event);
    virtual void Send(HostEvent* event);

private:
    EventDispatcher* m_dispatcher;
};

class StampsGatherer final : public DispatcherProxy {
public:
    StampsGatherer(EventDispatcher* dispatcher, HoopsView& view);
    /// Moves the stamps back and redraws the view.
    ~StampsGatherer() override;

    /// The view's model must have a model segment.
    void Gather();
    /// Moves the stamps back. False when a segment could not go back; every other one has.
    bool GiveBack() { return m_scratch.GiveBack(); }

    bool WriteToStream(const BlockSink& stream) const;
    bool WriteToBuffer(CByteArray& buffer) const { return WriteToStream(AppendTo(buffer)); }

private:
    HoopsView& m_view;
    ScratchSegment m_scratch;
};

/// True from a gathering until its end, even when it found no stamp. The stream is written all the same,
/// because only a load that finds it sends the comments to their configurations.
bool HasScratchStamps();
