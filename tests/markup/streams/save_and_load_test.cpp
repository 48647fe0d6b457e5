// What holds for both forms of storage.
#include "markup/streams/loading.h"
#include "markup/streams/markup_saver.h"
#include "markup/streams/save_refusal.h"

#include "addin/core/graphics.h"
#include "addin/core/scope_exit.h"
#include "standin/foundation/disk.h"
#include "tests/markup/streams/saved_document.h"

using testing::ElementsAre;

namespace {

// Runs each test for each form of storage that the platform offers, starting from a file of that
// form. The two counters take what the loading functions report.
class SaveAndLoadTest : public SavedDocumentTest, public testing::WithParamInterface<StorageForm> {
protected:
    SaveAndLoadTest() { MakeFile(GetParam()); }

    std::uint32_t markupFound = 0;
    std::uint32_t stampsFound = 0;
};

std::vector<StorageForm> FormsOfThisBuild()
{
#ifdef _WIN32
    // Compound files are opened through a Windows interface, so other platforms run the tests with
    // zip files alone.
    return {StorageForm::Zip, StorageForm::CompoundFile};
#else
    return {StorageForm::Zip};
#endif
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Markup, SaveAndLoadTest, testing::ValuesIn(FormsOfThisBuild()),
                         [](const auto& form) {
                             return form.param == StorageForm::Zip ? "Zip" : "CompoundFile";
                         });

TEST_P(SaveAndLoadTest, WhatWasSavedComesBackOnceAndWhatWasDeletedDoesNot)
{
    AddSomeOfEach();
    Add("Reviews/review2", "text", std::string(100'000, 'x'));
    const std::string reviews = SceneText(SegmentAt("Reviews"));
    const std::string configuration = SceneText(SegmentAt("config0"));

    // The second round saves what the first one loaded. Anything loaded twice, or lost on the way,
    // would differ from the texts taken at the start.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Save());
        Reopen();
        EXPECT_EQ(SceneText(SegmentAt("Reviews")), reviews);
        EXPECT_EQ(SceneText(SegmentAt("config0")), configuration);
    }

    // The streams from the rounds above are still in the file, so this save has to take them out
    // or the deleted markup would return.
    Graphics().DeleteSegment("Reviews");
    Graphics().DeleteSegment("config0/sheet0/stamps");
    ASSERT_TRUE(Save());
    Reopen();
    EXPECT_THAT(ChildNames("."), ElementsAre("config0"));
    EXPECT_THAT(ChildNames("config0/sheet0"), ElementsAre("view0"));
}

TEST_P(SaveAndLoadTest, CommentsFollowTheirConfigurationEvenWithoutStamps)
{
    AddConfigurations({"Blue", "Default"});
    Add("Reviews/review1");
    // No option names its configuration here. The save writes "Default" on it, and that is what
    // leads it to "config0" after reopening, where "Default" then has its place.
    Add("config1/sheet0/SheetReviews/comment1-1");
    ASSERT_TRUE(Save());

    Reopen();

    EXPECT_THAT(ChildNames("config0/sheet0/SheetReviews"), ElementsAre("comment1-1"));
    EXPECT_FALSE(Exists("config1"));
}

TEST_P(SaveAndLoadTest, ConfigurationGetsAStreamOfItsOwnWhereTheNameIsLegal)
{
    AddSomeOfEach();
    document.model.exploded = true;
    // "VantixMarkupExploded" has 20 characters, and a compound file allows 31 in a name. "Eleven
    // long" makes exactly 31, "Twelve chars" makes 32 and fits just in a zip file. The names with
    // a slash, backslash, colon or exclamation mark get no stream in either form.
    const std::pair<std::string, bool> cases[] = {
        {"Eleven long", true}, {"Grün", true},  {"Twelve chars", GetParam() == StorageForm::Zip},
        {"<None>", false},     {"1/2", false},  {"1\\2", false},
        {"1:2", false},        {"New!", false},
    };

    for (const auto& [configuration, hasOwnStream] : cases) {
        // Each name starts with a fresh file, so a stream from the case before cannot be mistaken
        // for this one's.
        MakeFile(GetParam());
        document.model.configurationName = configuration;
        ASSERT_TRUE(Save()) << configuration;

        EXPECT_EQ(Stored("VantixMarkup"), MarkupStream()) << configuration;
        EXPECT_EQ(Stored("VantixMarkupExploded" + configuration),
                  hasOwnStream ? Stored("VantixMarkup") : std::nullopt)
            << configuration;
        // Without a stream of its own the configuration still gets its markup from the plain one.
        Reopen();
        EXPECT_TRUE(Exists("Reviews/review1")) << configuration;
    }
}

TEST_P(SaveAndLoadTest, ModifiedStateIsClearedByASaveThatSucceedsAndIsAskedTo)
{
    using std::filesystem::perms;
    AddSomeOfEach();
    document.model.modified = true;
    EXPECT_TRUE(Save());
    // The save succeeded, but the flag that asks for a reset is not set yet.
    EXPECT_TRUE(document.model.modified);

    request.file.resetModifiedOnSave = true;
    const auto path = standin::DiskPath(request.file.GetPathAndFile());
    const CByteArray before = FileBytes();
    // This gives the save something to write that the file does not hold, so unchanged bytes do
    // prove that nothing was written.
    Add("Reviews/review2");
    // With the file read-only the save fails, and the document must go on counting as modified.
    permissions(path, perms::owner_read);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(document.model.modified);
    EXPECT_EQ(FileBytes(), before);

    permissions(path, perms::owner_read | perms::owner_write);
    EXPECT_TRUE(Save());
    EXPECT_FALSE(document.model.modified);
}

TEST_P(SaveAndLoadTest, MarkupThatCannotBeGeneratedFailsTheSave)
{
    std::string tooDeep = "Reviews/review1";
    // A thousand nested segments are more than the generation of the stream can take, so the save
    // fails before the file is changed.
    for (int level = 0; level < 1000; ++level)
        tooDeep += "/a";
    Add(tooDeep);
    const CByteArray before = FileBytes();

    EXPECT_FALSE(Save());

    EXPECT_EQ(FileBytes(), before);
    // The segments were moved away for the save and have to be back, down to the deepest one.
    EXPECT_TRUE(Exists(tooDeep));
}

TEST_P(SaveAndLoadTest, DamagedStreamIsReplacedButOneOfALaterVersionIsKept)
{
    AddSomeOfEach();
    CByteArray stream = MarkupStream();
    // One byte less makes the stream damaged, and a damaged stream may be overwritten.
    stream.pop_back();
    MakeFile(GetParam(), {{"VantixMarkup", stream}});
    Reopen();
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());

    // Of a later version of our record, or of the toolkit, as a later viewer writes it.
    constexpr std::size_t kVersionInRecord = 9;
    // The stream still lacks its last byte, but the cut lies behind this record. The version can
    // be read, and it decides that the stream is kept.
    std::ranges::find(stream, '[')[kVersionInRecord] = 3;
    CByteArray laterStamps = StampsStream();
    constexpr std::size_t kVersionInHeader = 5;
    // 2400 is 9 * 256 + 96, so the two low bytes become 96 and 9.
    laterStamps[kVersionInHeader] = 2400 % 256;
    laterStamps[kVersionInHeader + 1] = 2400 / 256;
    const std::pair<const char*, CByteArray> cases[] = {{"VantixMarkup", stream},
                                                        {"VantixStamps", laterStamps}};

    for (const auto& [name, later] : cases) {
        document.GetExtensionList().Clear(); // As a new viewer document would be.
        MakeFile(GetParam(), {{name, later}});
        const CByteArray file = FileBytes();
        Reopen();
        EXPECT_FALSE(Save()) << name;
        EXPECT_EQ(FileBytes(), file) << name;
    }
    // The stamps of a later version have not been loaded either.
    EXPECT_FALSE(Exists("config0/sheet0/stamps"));
}

TEST_P(SaveAndLoadTest, MarkupStreamOfALaterVersionIsKeptAlsoWhereAnotherOneWasLoaded)
{
    // A compound file loads the configuration's own stream first, and a zip file only the plain one. A save
    // writes both.
    AddSomeOfEach();
    CByteArray later = MarkupStream();
    constexpr std::size_t kVersionInRecord = 9;
    std::ranges::find(later, '[')[kVersionInRecord] = 3;
    document.model.configurationName = "Default";
    const bool isZip = GetParam() == StorageForm::Zip;
    // The later version sits in whichever stream this form does not load, so the load succeeds and
    // the save has to look at the other stream as well.
    MakeFile(GetParam(), {{"VantixMarkup", isZip ? MarkupStream() : later},
                          {"VantixMarkupDefault", isZip ? later : MarkupStream()}});
    const CByteArray file = FileBytes();
    Reopen();
    ASSERT_TRUE(Exists("Reviews/review1"));

    EXPECT_FALSE(Save());
    EXPECT_EQ(FileBytes(), file);
}

TEST_P(SaveAndLoadTest, MarkupThatTheViewDidNotWantOutlivesASaveWithoutReviews)
{
    AddSomeOfEach();
    const Streams earlier = {{"VantixMarkup", MarkupStream()}, {"VantixMarkupDefault", MarkupStream()}};
    document.model.configurationName = "Default";
    // The load now leaves the markup in the file alone, and the document has to remember that
    // until it is saved.
    document.view->loadsMarkupFromCadFiles = false;
    MakeFile(GetParam(), earlier);
    Reopen();
    ASSERT_FALSE(Exists("Reviews"));

    // A document without reviews normally has its markup streams removed. Here they stay, since
    // the absence of reviews says nothing about what the file holds.
    ASSERT_TRUE(Save());
    for (const auto& [name, bytes] : earlier)
        EXPECT_EQ(Stored(name), bytes) << name;

    // Reviews of the user's own can neither be merged with markup that they have not seen nor replace it.
    Add("Reviews/review2");
    const CByteArray before = FileBytes();
    EXPECT_FALSE(Save());
    EXPECT_EQ(FileBytes(), before);
}

TEST_P(SaveAndLoadTest, ReviewsAreSavedWhereTheViewWantedNoMarkupAndThereWasNone)
{
    AddSomeOfEach();
    document.view->loadsMarkupFromCadFiles = false;
    // The file has no markup, so there is nothing unseen that the save could replace, and it may
    // go ahead.
    MakeFile(GetParam(), {});
    Reopen();
    Add("Reviews/review1");

    ASSERT_TRUE(Save());
    EXPECT_THAT(Stored("VantixMarkup"), testing::Optional(testing::Not(testing::IsEmpty())));
}

TEST_P(SaveAndLoadTest, SaveWithoutAModelSegmentIsRefusedAndWritesNothing)
{
    AddSomeOfEach();
    MakeFile(GetParam(), {{"VantixMarkup", MarkupStream()}, {"VantixStamps", StampsStream()}});
    const CByteArray before = FileBytes();
    // Without a model segment the scene looks as if it had no markup. Taking that for an empty
    // document would remove both streams from the file.
    const ScopedValue model(document.model.key, kNoKey);

    EXPECT_FALSE(Save());

    EXPECT_EQ(FileBytes(), before);
}

TEST_P(SaveAndLoadTest, StampsAreLoadedEvenWhenTheViewWantsNoMarkup)
{
    AddSomeOfEach();
    ASSERT_TRUE(Save());
    ClearModel();
    // The stamp names "Default", so that configuration has to exist for the stamp to be kept.
    AddConfigurations({"Default"});
    document.view->loadsMarkupFromCadFiles = false;

    EXPECT_FALSE(LoadMarkup(request, document, markupFound));
    EXPECT_TRUE(LoadStamps(request, document, markupFound, stampsFound));

    // The declined markup counts as not found, and that does not keep the stamps from being
    // loaded.
    EXPECT_EQ(std::pair(markupFound, stampsFound), std::pair(0U, 1U));
    EXPECT_THAT(ChildNames("config0/sheet0"), ElementsAre("view0", "stamps"));
}

TEST_P(SaveAndLoadTest, OldReviewsGoOnceAMarkupStreamIsFoundEvenIfItIsCutShort)
{
    AddSomeOfEach();
    CByteArray stream = MarkupStream();
    stream.pop_back();
    ClearModel();
    for (const char* path :
         {"sheet0/Reviews/old", "sheet1/reviews/old", "sheet2/Reviews", "other/Reviews/old"})
        Add(path);

    const std::string before = ModelText();
    // The file has no markup stream yet, so the old reviews are all there is and must stay.
    LoadMarkupAndStamps(request, document);
    EXPECT_EQ(ModelText(), before);

    MakeFile(GetParam(), {{"VantixMarkup", stream}});
    EXPECT_FALSE(LoadMarkup(request, document, markupFound));
    EXPECT_FALSE(LoadStamps(request, document, markupFound, stampsFound));

    // The markup counts as found although reading it failed, and that is what lets the old reviews
    // go.
    EXPECT_EQ(std::pair(markupFound, stampsFound), std::pair(1U, 0U));
    // Without a stamps stream, nothing has cleared this configuration away.
    EXPECT_TRUE(Exists("config0/sheet0/SheetReviews/comment1-1"));
    for (const char* sheet : {"sheet0", "sheet1", "sheet2"})
        EXPECT_THAT(ChildNames(sheet), ElementsAre());
    EXPECT_TRUE(Exists("other/Reviews/old"));
    ASSERT_THAT(MessageTexts(), ElementsAre("Old markup data has been deleted."));
    EXPECT_EQ(viewer.messages[0].caption, "Warning: Old Markup Data Found");

    // This one has no segment below it, so its removal is not worth a further message.
    Add("sheet0/Reviews");
    RemoveOldReviews(document);
    EXPECT_EQ(viewer.messages.size(), 1U);
}

namespace {

// A later viewer's stream: ours with a later version of our record, or of the toolkit.
CByteArray OfLaterRecord(CByteArray stream)
{
    constexpr std::size_t kVersionInRecord = 9;
    // The version lies at a fixed distance from the first bracket, which starts our record. The
    // rest of the stream stays as it was.
    std::ranges::find(stream, '[')[kVersionInRecord] = 3;
    return stream;
}

CByteArray OfLaterToolkit(CByteArray stream)
{
    constexpr std::size_t kVersionInHeader = 5;
    stream[kVersionInHeader] = 2400 % 256;
    stream[kVersionInHeader + 1] = 2400 / 256;
    return stream;
}

} // namespace

TEST_P(SaveAndLoadTest, LaterVersionIsKeptInAStreamThatOnlyTheSaveWouldReach)
{
    // The load looks for the streams of the view's state when it loads, a save writes those of its state
    // when it saves.
    AddSomeOfEach();
    // In the first case the view is exploded between load and save, in the second its
    // configuration changes from "Default" to "Blue". Either way the save would write a stream
    // that the load had no reason to open.
    const struct {
        const char* loadedIn;
        const char* savedIn;
        bool explodedAtSave;
        const char* stream;
        CByteArray later;
    } cases[] = {
        {"Blue", "Blue", true, "VantixMarkupExplodedBlue", OfLaterRecord(MarkupStream())},
        {"Default", "Blue", false, "VantixMarkupBlue", OfLaterToolkit(MarkupStream())},
    };

    for (const auto& c : cases) {
        document.GetExtensionList().Clear(); // As a new viewer document would be.
        document.model.configurationName = c.loadedIn;
        document.model.exploded = false;
        // The plain stream is one we can read, so the load itself succeeds and gives no hint of
        // the later version.
        MakeFile(GetParam(), {{"VantixMarkup", MarkupStream()}, {c.stream, c.later}});
        Reopen();
        ASSERT_TRUE(Exists("Reviews/review1")) << c.stream;
        document.model.configurationName = c.savedIn;
        document.model.exploded = c.explodedAtSave;
        // Set by hand after the load, so that a change made by the save's own look into the
        // streams would show.
        document.model.markupRecordFlag = true;
        const CByteArray file = FileBytes();
        viewer.messages.clear();

        EXPECT_FALSE(Save()) << c.stream;

        EXPECT_EQ(FileBytes(), file) << c.stream;
        // Exactly one message is expected, even though more than one stream is looked at.
        EXPECT_THAT(
            MessageTexts(),
            ElementsAre(
                SaveRefusalText(SaveRefusal::LaterVersion, request.file.GetPathAndFile()).GetAsUTF8()))
            << c.stream;
        // The plain stream's record has been read meanwhile.
        EXPECT_TRUE(document.model.markupRecordFlag) << c.stream;
        // Looking at the version uses a scratch segment too, and a refused save has to clean that
        // up as well.
        EXPECT_TRUE(ScratchIsGone() && !Exists("/include library/scratchversion")) << c.stream;
    }
}

TEST_P(SaveAndLoadTest, DamagedStreamWhereALaterVersionWouldBeLookedForIsReplaced)
{
    AddSomeOfEach();
    const CByteArray ours = MarkupStream();
    const CByteArray later = OfLaterRecord(ours);
    CByteArray badStopByte = later;
    constexpr std::size_t kStopByteInRecord = 13;
    // The version still says later, but without its stop byte the record is not valid, so its
    // version must not protect the stream.
    std::ranges::find(badStopByte, '[')[kStopByteInRecord] = 'x';
    // The range ends just before the stop byte. The version at offset 9 is still inside, but the
    // record is incomplete.
    const CByteArray cutInRecord(later.begin(), std::ranges::find(later, '[') + kStopByteInRecord);
    const std::pair<const char*, CByteArray> cases[] = {
        {"not a stream", Bytes("not a stream")},
        {"a record of a later version without its stop byte", badStopByte},
        {"cut short in a record of a later version", cutInRecord},
    };

    for (const auto& [what, damaged] : cases) {
        document.model.configurationName = "Default";
        MakeFile(GetParam(), {{"VantixMarkup", ours}, {"VantixMarkupBlue", damaged}});
        Reopen();
        // The damaged stream belongs to "Blue" and was not read under "Default", so it is the save
        // that has to judge it.
        document.model.configurationName = "Blue";

        EXPECT_TRUE(Save()) << what;

        EXPECT_EQ(Stored("VantixMarkupBlue"), ours) << what;
    }
}

TEST_P(SaveAndLoadTest, ConfigurationWhoseNameTheContainerCannotHoldWholeTakesNoOtherOnesStream)
{
    // A compound file cuts a name at a NUL, and a zip entry's name is UTF-8, which has no unpaired surrogate.
    AddSomeOfEach();
    // Each stream carries its origin in the option, so the loaded review tells which stream it
    // came from.
    const auto markupFrom = [&](const char* from) {
        Add("Reviews/review1", "from", from);
        return MarkupStream();
    };
    const Streams streams = {{"VantixMarkup", markupFrom("plain")},
                             {"VantixMarkupBlue", markupFrom("Blue")},
                             {"VantixMarkupA\uFFFD", markupFrom("A\uFFFD")}};
    // The length is given so that the NUL stays inside the name: 4 + 1 + 3 characters. Cut there,
    // it would reach the stream of "Blue". The other two end in an unpaired surrogate, the first
    // and last of the leading range, which would become U+FFFD in UTF-8 and reach the third
    // stream.
    const EString names[] = {
        std::string("Blue\0Old", 8),
        std::wstring{L'A', static_cast<wchar_t>(0xD800)},
        std::wstring{L'A', static_cast<wchar_t>(0xDBFF)},
    };

    for (const EString& name : names) {
        MakeFile(GetParam(), streams);
        document.model.configurationName = name;
        Reopen();
        // Neither of the similar names may be used for loading, which leaves the plain stream.
        EXPECT_EQ(Option("Reviews/review1", "from"), "plain") << name.GetAsUTF8();

        ASSERT_TRUE(Save()) << name.GetAsUTF8();

        // The save must not write to them either, so both still hold their original bytes.
        for (const char* other : {"VantixMarkupBlue", "VantixMarkupA\uFFFD"})
            EXPECT_EQ(Stored(other), streams.at(other)) << name.GetAsUTF8() << " over " << other;
    }
}

TEST_P(SaveAndLoadTest, EachRefusalIsShownOnceWithItsReason)
{
    // Each leaves a document with markup and stamps of its own.
    const auto laterStamps = [&] { MakeFile(GetParam(), {{"VantixStamps", OfLaterRecord(StampsStream())}}); };
    // The review is added after reopening, so the document has one of its own while the markup in
    // the file was never loaded.
    const auto markupNotLoaded = [&] {
        document.view->loadsMarkupFromCadFiles = false;
        MakeFile(GetParam(), {{"VantixMarkup", MarkupStream()}});
        Reopen();
        Add("Reviews/review2");
    };
    // The streams are made first, because they need the model that is emptied next. What is left
    // has neither reviews nor a key, and must be refused, not saved as an empty document.
    const auto emptySceneWithoutModelSegment = [&] {
        MakeFile(GetParam(), {{"VantixMarkup", MarkupStream()}, {"VantixStamps", StampsStream()}});
        ClearModel();
        document.model.key = kNoKey;
    };
    const auto markupTooDeep = [&] {
        std::string tooDeep = "Reviews/review1";
        for (int level = 0; level < 1000; ++level)
            tooDeep += "/a";
        Add(tooDeep);
    };
    const std::tuple<const char*, std::function<void()>, SaveRefusal> cases[] = {
        {"stamps of a later version", laterStamps, SaveRefusal::LaterVersion},
        {"reviews over markup not loaded", markupNotLoaded, SaveRefusal::MarkupNotLoaded},
        {"no model segment, and no reviews", emptySceneWithoutModelSegment, SaveRefusal::NoModelSegment},
        {"markup that cannot be written", markupTooDeep, SaveRefusal::Failed},
    };

    // One of the situations takes the key away, so it is kept here and put back before the next
    // one is set up.
    const SceneKey model = document.model.key;
    for (const auto& [situation, make, reason] : cases) {
        // What an earlier load or save has noted on the document would otherwise carry over and
        // could change the reason for the next refusal.
        document.GetExtensionList().Clear();
        document.model.key = model;
        document.view->loadsMarkupFromCadFiles = true;
        ClearModel();
        AddSomeOfEach();
        MakeFile(GetParam());
        make();
        const CByteArray file = FileBytes();
        // Setting up a situation may show messages of its own, and the check below is about those
        // of the save.
        viewer.messages.clear();

        EXPECT_FALSE(Save()) << situation;

        EXPECT_THAT(MessageTexts(),
                    ElementsAre(SaveRefusalText(reason, request.file.GetPathAndFile()).GetAsUTF8()))
            << situation;
        EXPECT_EQ(FileBytes(), file) << situation;
    }
    document.model.key = model;
}
