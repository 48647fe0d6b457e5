// Gathers the comments of many reviews, writes the markup and stamps streams, and moves everything back.
#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "bench/workload.h"
#include "markup/streams/gathering.h"
#include "platform/foundation/format.h"

namespace {

constexpr int kCommentsInAReview = 10;
constexpr int kConfigurationCount = 4;

void AddReview(int review)
{
    // Reviews take the four configurations in turn, so reviews 1, 5 and 9 all land in "config1"
    // and share one sheet.
    const EString configuration = LoadEString("config%d", review % kConfigurationCount);
    EDbEnSegment(configuration).UserOptions().SetOption("config name", configuration);
    EDbEnSegment(LoadEString("Reviews/review%d", review)).UserOptions().SetOption("author", "Ada");

    // The author is kept below "Reviews", while the lines and text go below the sheet. The review
    // number in each segment name keeps reviews on one sheet apart: "comment1-0" and "comment5-0"
    // are both below config1.
    const SegmentScope comments(configuration + "/sheet0/SheetReviews");
    for (int comment = 0; comment < kCommentsInAReview; ++comment) {
        const SegmentScope segment(LoadEString("comment%d-%d", review, comment));
        Graphics().SetColor("lines=red");
        Graphics().InsertLine({0, 0, 0}, {1, 1, 0});
        Graphics().InsertTextString({1, 1, 0}, "Check this dimension");
    }
}

void Save(standin::Document& document)
{
    // A compound file takes the streams block by block, so nothing holds them whole.
    CByteArray lastBlock;
    // Each block overwrites the one before, so memory stays at the size of the largest block.
    const BlockSink stream = [&](Block block) {
        lastBlock.assign(block.begin(), block.end());
        return true;
    };
    const auto write = [&](const ReviewsGatherer& reviews, const StampsGatherer& stamps) {
        // The order matters: with no review gathered, this yields false before a stream is
        // written.
        return reviews.HasReviews() && reviews.WriteToStream(stream) && stamps.WriteToStream(stream);
    };
    if (!StoreGathered(document, {.write = write}))
        throw std::logic_error("the markup was not saved");
}

Job Prepare(int commentCount)
{
    const auto addReviews = [commentCount](standin::Document&) {
        // Whole reviews only: 20'000 comments make 2'000 reviews, 25 make two, and fewer than ten
        // make none.
        for (int review = 0; review < commentCount / kCommentsInAReview; ++review)
            AddReview(review);
    };
    return {.setUp = addReviews, .build = Save};
}

const WorkloadRegistration kRegistration(
    {.name = "markup_save", .largeSize = 20'000, .unit = "comments", .maxGrowth = 15, .prepare = Prepare});

} // namespace
