// Takes all reviews and their comments out of the scene for the length of a save.
#pragma once

#include "markup/streams/scratch_segment.h"

class ReviewsGatherer {
public:
    explicit ReviewsGatherer(HoopsView& view);
    /// When there were reviews, moves everything back and tells the viewer, whether the save succeeded or
    /// not.
    ~ReviewsGatherer();

    /// The view's model must have a model segment. A comment of no review is left where it is.
    void Gather();
    bool HasReviews() const { return m_hasReviews; }
    /// Moves everything back. False when a segment could not go back; every other one has.
    bool GiveBack() { return m_scratch.GiveBack(); }

    bool WriteToStream(const BlockSink& stream) const;
    bool WriteToBuffer(CByteArray& buffer) const { return WriteToStream(AppendTo(buffer)); }

private:
    void TellViewer() const;

    HoopsView& m_view;
    ScratchSegment m_scratch;
    bool m_hasReviews = false;
};
