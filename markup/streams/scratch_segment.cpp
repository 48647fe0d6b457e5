#include "markup/streams/scratch_segment.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "markup/streams/user_data_handler.h"
#include "platform/utilities/scene_utilities.h"

#include <utility>

void ScratchSegment::Create() const
{
    Remove();
    const SegmentScope scratch(m_path);
    Graphics().SetVisibility("off");
    Graphics().SetRenderingOptions("attribute lock=visibility");
}

void ScratchSegment::Borrow(SceneKey segment, const EString& place)
{
    // Noted first, so that no failure can leave a segment here that nobody knows of.
    std::string ownerPath;
    m_loans.push_back({segment, Graphics().ShowOwnerByKey(segment, ownerPath)});

    const SegmentScope destination(m_path + "/" + place);
    Graphics().MoveByKey(segment, ".");
}

bool ScratchSegment::GiveBack()
{
    bool allBack = true;
    for (const Loan& loan : std::exchange(m_loans, {})) {
        try {
            const SegmentScope owner(loan.owner);
            Graphics().MoveByKey(loan.segment, ".");
        } catch (const std::exception&) {
            allBack = false; // Its owner is gone, which is no reason to keep the others.
        }
    }
    Remove();
    return allBack;
}

void ScratchSegment::Remove() const
{
    if (HoopsUtils::SegmentExists(m_root))
        Graphics().DeleteSegment(m_root);
}

bool ScratchSegment::Write(HoopsView& view, std::optional<int> targetVersion, const BlockSink& sink) const
{
    // The scratch segment's own attributes would come back as those of the model segment, and hide it.
    const SegmentScope scratch(m_path);
    Graphics().UnsetVisibility();
    Graphics().UnsetOneRenderingOption("attribute lock");

    HStreamFileToolkit toolkit;
    toolkit.SetPrewalkHandler(std::make_unique<MarkupUserDataHandler>(view));
    if (targetVersion)
        toolkit.SetTargetVersion(*targetVersion);

    CByteArray buffer(kStreamBlockSize);
    const auto generate = [&](Block& block) {
        std::size_t length = 0;
        const TK_Status status = toolkit.GenerateBuffer(buffer, length);
        block = std::span(buffer).first(length);
        return status;
    };
    return WriteBlocks(generate, sink);
}
