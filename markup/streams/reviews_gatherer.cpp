/*
 * Moves the reviews and their comments into a scratch segment, which is then written as one
 * stream, and moves them back. Gather comes before writing. The save calls GiveBack itself to
 * learn whether it worked, and the destructor calls it again for a save that an exception cut
 * short.
 */
#include "markup/streams/reviews_gatherer.h"

#include "addin/core/host_context.h"
#include "addin/core/segments.h"
#include "markup/streams/layout.h"
#include "platform/utilities/scene_utilities.h"
#include "platform/viewer/events.h"
#include "platform/viewer/model.h"
#include "platform/viewer/view.h"

#include <set>

namespace {

constexpr const char* kScratchRoot = "/include library/scratch";
constexpr const char* kScratchMarkup = "/include library/scratch/Markup";
constexpr int kTargetVersion = 1800;
constexpr EventId kMarkupSavedEvent = 102;

constexpr std::string_view kReviewPrefix = "review";
constexpr std::string_view kCommentPrefix = "comment";

// "review12" is review 12.
int NumberOfReview(const EString& name) { return name.Mid(kReviewPrefix.size()).GetAsInt(); }

// "comment12-3" belongs to review 12, and "comment12" to none.
bool BelongsToOneOf(const std::set<int>& reviewNumbers, const EString& commentName)
{
    // For "comment12-3" this leaves "12-3", with the dash at 2, so the number compared is 12.
    // Comparing whole numbers keeps review 1 from claiming the comments of review 12.
    const EString numbers = commentName.Mid(kCommentPrefix.size());
    const int dash = numbers.Find("-");
    return dash >= 0 && reviewNumbers.contains(numbers.Left(dash).GetAsInt());
}

// The document may number its configurations differently by the time that the comment is loaded.
void NoteConfiguration(SceneKey comment, const EString& configurationName)
{
    const SegmentScope segment(comment);
    HoopsUtils::SetUserOptionText(kCommentConfigurationOption, configurationName);
}

// The place is noted while the comment is still there, for the way back.
struct CommentRecord {
    SceneKey key;
    EString place; ///< From the model segment.
};

// Every comment learns its configuration, also one that is not returned for want of its review.
std::vector<CommentRecord> CollectComments(SceneKey model, const std::set<int>& reviewNumbers)
{
    // Filled completely before the caller borrows anything, so comments don't leave a sheet while
    // it is being searched.
    std::vector<CommentRecord> records;
    for (const MarkupSheet& sheet : FindMarkupSheets(model)) {
        const EString place = sheet.path + "/" + kCommentsSegment;
        for (const NamedSegment& comment : SubsegmentsWith(kCommentPrefix, sheet.key, kCommentsSegment)) {
            NoteConfiguration(comment.key, sheet.configurationName);
            if (BelongsToOneOf(reviewNumbers, comment.name))
                records.push_back({comment.key, place});
        }
    }
    return records;
}

} // namespace

ReviewsGatherer::ReviewsGatherer(HoopsView& view) : m_view(view), m_scratch(kScratchRoot, kScratchMarkup) {}

ReviewsGatherer::~ReviewsGatherer()
{
    try {
        // Before the viewer is told, so that whoever handles the event finds the markup in the
        // scene. The result has no one left to go to.
        GiveBack();
        if (m_hasReviews)
            TellViewer();
    } catch (...) {
        // The save is decided by now, and an exception from here would end the viewer's process.
    }
}

void ReviewsGatherer::Gather()
{
    const HoopsModel& model = *m_view.GetHoopsModel();
    const std::vector<NamedSegment> reviews =
        SubsegmentsWith(kReviewPrefix, model.GetRootKey(), kReviewsSegment);
    // The scratch segment isn't created then, comments aren't given their configuration, and the
    // destructor sends no event.
    if (reviews.empty())
        return;

    // Set before the first segment is borrowed, so the viewer is told even if a later step here
    // throws.
    m_hasReviews = true;
    m_scratch.Create();
    std::set<int> reviewNumbers;
    for (const NamedSegment& review : reviews) {
        reviewNumbers.insert(NumberOfReview(review.name));
        m_scratch.Borrow(review.key, kReviewsSegment);
    }
    // Needs the numbers of all reviews, hence the separate loop before it.
    for (const CommentRecord& comment : CollectComments(model.GetModelSegmentKey(), reviewNumbers))
        m_scratch.Borrow(comment.key, comment.place);
}

bool ReviewsGatherer::WriteToStream(const BlockSink& stream) const
{
    return m_scratch.Write(m_view, kTargetVersion, stream);
}

void ReviewsGatherer::TellViewer() const
{
    m_view.SetAutoLoadMarkup(true);
    HostEvent event(&kMarkupSavedEvent, &m_view);
    // A thread without a dispatcher fires nothing, but the view has been marked by then.
    if (EventDispatcher* dispatcher = GetThreadEventDispatcher(CurrentThreadId()))
        dispatcher->Fire(&event);
}
