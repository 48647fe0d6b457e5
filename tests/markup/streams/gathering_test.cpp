/*
 * Exercises StoreGathered, which moves reviews, comments and stamps out of the model into scratch
 * segments, lets a write step turn them into streams, puts them back and then tells the viewer.
 * The tests hand in the write, commit and release steps themselves and record what happens in
 * them. That exposes the order the code has to keep: segments go back before the commit, and the
 * storage is released before the event is sent. Expected streams are checked by parsing them into
 * an emptied model.
 */
#include "markup/streams/gathering.h"

#include "addin/core/graphics.h"
#include "addin/core/scope_exit.h"
#include "markup/streams/loading.h"
#include "platform/classlib/exceptions.h"
#include "tests/markup/streams/markup_fixture.h"

using testing::ElementsAre;

namespace {

class GatheringTest : public MarkupTest, public EventListener {
protected:
    GatheringTest() { viewer.thread.dispatcher.Subscribe(&kMarkupSaved, this); }

    const void* GetIdentity() const override { return this; }
    // The scene is recorded at the moment of the event, so a test can tell whether the segments
    // were back by then and not just at the end of the save.
    void Invoke(HostEvent& event) override
    {
        EXPECT_EQ(event.GetEventData(), document.GetHoopsView());
        EXPECT_TRUE(released) << "the viewer heard of the save while the storage was held";
        ++eventCount;
        scenesAtEvents.push_back(ModelText());
    }

    // A save whose storage steps note what they did.
    bool Save(const std::function<bool(const ReviewsGatherer&, const StampsGatherer&)>& write)
    {
        // Cleared for the length of the save and set again by the release step, so an event that
        // comes too early fails the check in Invoke.
        released = false;
        return StoreGathered(
            document,
            {.write = write, .commit = [&] { return ++commits > 0; }, .release = [&] { released = true; }});
    }

    // What the stream alone makes of an empty model.
    std::string ContentOf(const CByteArray& stream)
    {
        // Anything still in the model would mix with what the stream brings. The parsed content
        // stays in the model afterwards.
        ClearModel();
        EXPECT_TRUE(ParseMarkup(document, stream));
        return ModelText();
    }

    static constexpr EventId kMarkupSaved = 102;
    int eventCount = 0;
    std::vector<std::string> scenesAtEvents;
    // True from the start, because MarkupStream and StampsStream pass no release step and their
    // events would otherwise fail the check in Invoke.
    bool released = true;
    int commits = 0;
};

} // namespace

TEST_F(GatheringTest, MarkupStreamHoldsTheReviewsAndOnlyTheirComments)
{
    AddConfigurations({"Default", "Blue"});
    for (const char* path :
         {"Reviews/review1", "Reviews/review12", "Reviews/other", "config0/sheet0/stamps/stamp_1"})
        Add(path);
    // The first two are gathered. "comment1" lacks the dash and second number, and "note1-1" has
    // another prefix, so both stay out of the stream, as does "Reviews/other".
    for (const char* name : {"comment1-1", "comment3-1", "comment1", "note1-1"})
        Add(EString("config0/sheet0/SheetReviews/") + name);
    Add("config1/sheet0/SheetReviews/comment12-4");

    const CByteArray stream = MarkupStream();

    // Gathering has put the configuration's name on the comment in the model itself, not just in
    // the stream.
    EXPECT_EQ(Option("config0/sheet0/SheetReviews/comment3-1", "commentconfigname"), "Default");
    // The version is stored with its lowest byte first: 1800 is 7 * 256 + 8, which gives the bytes
    // 8, 7, 0, 0. The next record starts right behind it.
    EXPECT_THAT(std::span(stream).subspan(5, 5), ElementsAre(1800 % 256, 1800 / 256, 0, 0, '['));
    EXPECT_EQ(ContentOf(stream),
              ".\n./Reviews\n./Reviews/review1 marker 1 2 3\n./Reviews/review12 marker 1 2 3\n"
              "./config0\n./config0/sheet0\n./config0/sheet0/SheetReviews\n"
              "./config0/sheet0/SheetReviews/comment1-1 [commentConfigName=Default] marker 1 2 3\n"
              "./config1\n./config1/sheet0\n./config1/sheet0/SheetReviews\n"
              "./config1/sheet0/SheetReviews/comment12-4 [commentConfigName=Blue] marker 1 2 3\n");
}

// The model segment's own name starts with "config" here, and must not be taken for a
// configuration. The paths in the streams start at the sheet, and the comment's configuration name
// is empty.
TEST_F(GatheringTest, DrawingKeepsItsSheetsBelowTheModelWhateverTheModelIsCalled)
{
    CByteArray markup;
    CByteArray stamps;
    {
        // The key is put back at the end of this block, so that the streams are then parsed into
        // the usual model.
        const ScopedValue model(document.model.key, EDbEnSegment("../config_plate").GetID());
        for (const char* path :
             {"Reviews/review1", "sheet1/SheetReviews/comment1-1", "sheet1/stamps/stamp_1"})
            Add(path);
        markup = MarkupStream();
        stamps = StampsStream();
    }

    EXPECT_EQ(ContentOf(markup),
              ".\n./Reviews\n./Reviews/review1 marker 1 2 3\n./sheet1\n./sheet1/SheetReviews\n"
              "./sheet1/SheetReviews/comment1-1 [commentConfigName=] marker 1 2 3\n");
    EXPECT_EQ(ContentOf(stamps), ".\n./sheet1\n./sheet1/stamps\n./sheet1/stamps/stamp_1 marker 1 2 3\n");
}

TEST_F(GatheringTest, SegmentsAreHiddenMeanwhileAndBackBeforeTheViewerIsTold)
{
    AddSomeOfEach();
    const std::string before = ModelText();

    // The write step throws after its checks. The save has to turn that into a plain false and
    // still put everything back.
    EXPECT_FALSE(Save([&](const auto&, const auto&) -> bool {
        EXPECT_THAT(ChildNames("Reviews"), ElementsAre());
        // The stamps segment is taken away as a whole, while the comments are taken out one by one
        // and leave their owner behind.
        EXPECT_THAT(ChildNames("config0/sheet0"), ElementsAre("view0", "SheetReviews"));
        for (const char* scratch : {"/include library/scratch/Markup", "/include library/scratchstamps"}) {
            EXPECT_THAT(Texts(scratch, standin::Attribute::Visibility), ElementsAre("off"));
            // The lock keeps segments further down from switching their own visibility on again.
            EXPECT_THAT(Texts(scratch, standin::Attribute::RenderingOptions),
                        ElementsAre("attribute lock=visibility"));
        }
        throw CFileException("the disk is full");
    }));

    EXPECT_THAT(scenesAtEvents, ElementsAre(before));
    EXPECT_EQ(commits, 0);
    EXPECT_TRUE(ScratchIsGone());
    // The view is told to load markup and is updated once, although the save has failed.
    EXPECT_TRUE(document.view->loadsMarkup);
    EXPECT_EQ(document.view->updateCount, 1);
}

TEST_F(GatheringTest, GatheringThatThrowsLetsTheStorageGoBeforeTheViewerIsTold)
{
    // The stamps' scratch segment is emptied before use, which takes this model along, so that gathering the
    // stamps throws once the reviews are gathered.
    bool wrote = false;
    {
        const ScopedValue model(document.model.key,
                                EDbEnSegment("/include library/scratchstamps/model").GetID());
        Add("Reviews/review1");
        EXPECT_FALSE(Save([&](const auto&, const auto&) { return wrote = true; }));
    }

    EXPECT_FALSE(wrote);
    EXPECT_EQ(commits, 0);
    // The check in Invoke runs for this one event, so it also proves that the storage was released
    // although the write step was never reached.
    EXPECT_EQ(eventCount, 1);
    EXPECT_TRUE(ScratchIsGone());
}

TEST_F(GatheringTest, SegmentThatCannotGoBackFailsTheSaveAndAllOthersGoBack)
{
    // The owner of both reviews, and that of the second sheet's stamps.
    for (const char* lost : {"Reviews", "config0/sheet1"}) {
        // The pass before has lost a segment for good, so the model is built afresh.
        ClearModel();
        AddSomeOfEach();
        Add("Reviews/review2");
        Add("config0/sheet0/SheetReviews/comment2-1");
        Add("config0/sheet1/stamps/stamp_2");
        scenesAtEvents.clear();

        // The write step reports success, so the failure comes from putting the segments back. No
        // commit may follow, which means that the commit has to wait until they are back.
        EXPECT_FALSE(Save([&](const auto&, const auto&) {
            Graphics().DeleteSegment(lost);
            return true;
        })) << lost;

        EXPECT_EQ(commits, 0) << lost;
        // These have owners that still exist, and one lost owner must not keep them in the scratch
        // segment, which is deleted afterwards.
        EXPECT_THAT(ChildNames("config0/sheet0/SheetReviews"), ElementsAre("comment1-1", "comment2-1"))
            << lost;
        EXPECT_THAT(ChildNames("config0/sheet0/stamps"), ElementsAre("stamp_1")) << lost;
        EXPECT_TRUE(ScratchIsGone()) << lost;
        EXPECT_EQ(scenesAtEvents.size(), 1U) << lost;
    }
}

TEST_F(GatheringTest, WhatAnEarlierSaveLeftInTheScratchSegmentsGoesIntoNoStream)
{
    AddSomeOfEach();
    const auto leaveBehind = [] {
        for (const char* left : {"/include library/scratch/Markup/Reviews/review9",
                                 "/include library/scratch/Markup/config0/sheet0/SheetReviews/comment9-1",
                                 "/include library/scratchstamps/config0/sheet0/stamps"})
            EDbEnSegment(left).InsertCircle({.diameter = 1});
    };

    leaveBehind();
    const CByteArray markup = MarkupStream();
    EXPECT_TRUE(ScratchIsGone());
    // The first gathering has emptied the scratch segments, so the leftovers are planted again for
    // the second.
    leaveBehind();
    const CByteArray stamps = StampsStream();
    EXPECT_TRUE(ScratchIsGone());

    EXPECT_EQ(ContentOf(markup),
              ".\n./Reviews\n./Reviews/review1 marker 1 2 3\n./config0\n./config0/sheet0\n"
              "./config0/sheet0/SheetReviews\n"
              "./config0/sheet0/SheetReviews/comment1-1 [commentConfigName=Default] marker 1 2 3\n");
    EXPECT_EQ(ContentOf(stamps), ".\n./config0\n./config0/sheet0\n./config0/sheet0/stamps\n"
                                 "./config0/sheet0/stamps/stamp_1 [stampConfigName=Default] marker 1 2 3\n");
}

TEST_F(GatheringTest, WithoutReviewsNothingIsTouchedAndNobodyIsTold)
{
    AddConfigurations({"Default"});
    Add("config0/sheet0/SheetReviews/comment1-1");
    const std::string before = ModelText();

    // A comment without any review is not gathered. The write step still runs and finds no scratch
    // segment.
    EXPECT_TRUE(Save([&](const ReviewsGatherer& reviews, const auto&) {
        return !reviews.HasReviews() && !Exists("/include library/scratch");
    }));

    EXPECT_EQ(ModelText(), before);
    EXPECT_TRUE(ScratchIsGone());
    EXPECT_THAT(scenesAtEvents, ElementsAre());
    // Compare the failed save with reviews, which does set this flag: without reviews the view is
    // left alone.
    EXPECT_FALSE(document.view->loadsMarkup);
}

TEST_F(GatheringTest, WithoutAModelSegmentNothingIsWritten)
{
    AddSomeOfEach();
    // The markup is still in the scene, but without a key the save cannot know where to look for
    // it, and it must stop before the write step.
    const ScopedValue key(document.model.key, kNoKey);

    bool wrote = false;
    EXPECT_FALSE(Save([&](const auto&, const auto&) { return wrote = true; }));

    EXPECT_FALSE(wrote);
    EXPECT_EQ(commits, 0);
}
