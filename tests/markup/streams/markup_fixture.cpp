/*
 * Builds small models with reviews, comments and stamps, and turns them into the bytes that a save
 * would store. Those bytes come from the real gathering code, run with a write step that fills a
 * buffer and with neither commit nor release, so no file is needed.
 */
#include "tests/markup/streams/markup_fixture.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "markup/streams/gathering.h"

MarkupTest::MarkupTest()
{
    document.view->builtFromDisplayLists = true;
    document.view->loadsMarkupFromCadFiles = true;
}

void MarkupTest::Add(const EString& path, const EString& option, const EString& value)
{
    const SegmentScope model(document.model.key);
    const SegmentScope segment(path);
    // Adding to the same path again inserts a second marker, and a later call with the same option
    // replaces its value.
    Graphics().InsertMarker({1, 2, 3});
    if (!option.IsEmpty())
        SegSetOption(option, value);
}

void MarkupTest::AddConfigurations(std::initializer_list<const char*> names)
{
    for (int number = 0; const char* name : names) {
        // The number follows the order of the names: for "Blue" and "Default", "Blue" becomes
        // config0 and "Default" config1.
        const std::string configuration = "config" + std::to_string(number++);
        Add(configuration, "config name", name);
        Add(configuration + "/sheet0/view0");
    }
}

void MarkupTest::AddSomeOfEach()
{
    AddConfigurations({"Default"});
    Add("Reviews/review1");
    Add("config0/sheet0/SheetReviews/comment1-1", "commentConfigName", "Default");
    Add("config0/sheet0/stamps/stamp_1", "stampConfigName", "Default");
}

void MarkupTest::ClearModel()
{
    for (const SceneKey key : FindContents(".", "segment"))
        Graphics().DeleteByKey(key);
}

bool MarkupTest::ScratchIsGone()
{
    return !Exists("/include library/scratch") && !Exists("/include library/scratchstamps");
}

CByteArray MarkupTest::MarkupStream()
{
    // The buffer is filled inside the write step, while the segments are still gathered. Once
    // StoreGathered returns, they are back in the model.
    CByteArray bytes;
    EXPECT_TRUE(StoreGathered(
        document, {.write = [&](const auto& reviews, const auto&) { return reviews.WriteToBuffer(bytes); }}));
    return bytes;
}

CByteArray MarkupTest::StampsStream()
{
    CByteArray bytes;
    EXPECT_TRUE(StoreGathered(
        document, {.write = [&](const auto&, const auto& stamps) { return stamps.WriteToBuffer(bytes); }}));
    return bytes;
}
