/*
 * Tests the refresh of dynamic items in display lists, first on lists built in memory and then on
 * documents written to disk and read back. The global g_docMgrPath steers both: it names the
 * library, is empty for none, or says that no search has been made yet.
 */
#include "addin/docmgr/dynamic_items.h"

#include "addin/docmgr/library_search.h"
#include "addin/import/reader_session.h"
#include "platform/reader/storage.h"
#include "standin/reader/packing.h"
#include "tests/addin/docmgr/item_labels.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"

namespace {

using DynamicItemsTest = SceneTest;

// Puts different runs into the two lists, so that their labels tell the lists apart.
std::unique_ptr<uiViewBucket_c> BucketWithRuns()
{
    auto bucket = std::make_unique<uiViewBucket_c>();
    bucket->data = {.firstItems = StoredRun(PropertyItem()), .secondItems = StoredRun(TableItem())};
    return bucket;
}

TEST_F(DynamicItemsTest, SaysWhenDynamicItemsAreLeftStaleForWantOfALibrary)
{
    // Only a dynamic item without a library reports true. A library that is named but can't be
    // loaded gives false, although the table item's labels come out the same, so the return value
    // alone tells these two cases apart.
    const struct {
        EString library;
        uoDisplayItem_c first;
        bool leftStale;
        std::string expected;
    } kCases[] = {
        {"", TableItem(), true, "#23 stale after"},
        {"", PropertyItem(), true, "stale after"},
        {"", TextItem(L"plain"), false, "plain stale after"},
        {"C:\\cannot be loaded.dll", TableItem(), false, "#23 stale after"},
    };
    for (const auto& [library, first, leftStale, expected] : kCases) {
        g_docMgrPath = library;
        // Built anew for each case, since the update takes the list by reference and may change
        // it.
        DisplayItemList items = StoredRun(first);

        EXPECT_EQ(UpdateDynamicItems("plate.qrxdrw", items, nullptr, nullptr), leftStale) << expected;
        EXPECT_EQ(Labels(items), expected);
    }
}

TEST_F(DynamicItemsTest, ReachesEveryListOfTheSheetsAndViewsPastThoseWithoutData)
{
    g_docMgrPath = "";
    DisplayListDocument doc;
    doc.drawingData = std::make_unique<ModelDisplayData>();
    auto& sheets = doc.drawingData->sheets;
    // Gaps come before the data: a null sheet, then a sheet without a bucket. A walk that stopped
    // at the first gap would miss the third sheet.
    sheets.push_back(nullptr);
    sheets.push_back(std::make_unique<SheetData>());
    sheets.emplace_back(std::make_unique<SheetData>())->bucket = BucketWithRuns();
    auto& views = doc.drawingData->views;
    views.resize(2);
    // This bucket has no data of its own, only sublists, and the first of those is null. The walk
    // has to go down through it to reach the runs.
    views[1].bucket = std::make_unique<uiViewBucket_c>();
    views[1].bucket->sublists.push_back(nullptr);
    views[1].bucket->sublists.push_back(BucketWithRuns());

    PostLoadDocMgr(doc);

    for (const uiViewBucket_c* bucket : {sheets[2]->bucket.get(), views[1].bucket->sublists[1].get()}) {
        EXPECT_EQ(Labels(bucket->data->firstItems), "stale after");
        EXPECT_EQ(Labels(bucket->data->secondItems), "#23 stale after");
    }
}

// Gives the tests a way to read a small document through the real reader into a target, after
// which they look at the target's state.
class DocMgrAfterReadTest : public SceneTest {
protected:
    /// The document's one model has the given key.
    void Read(standin::Document& target, const std::string& model)
    {
        const EString path = folder.PathOf(model);
        // The model's name serves as file name and as the one key of the JSON: "partData" gives
        // {"partData": {}}. Cases with the same model share a path.
        standin::WriteDocument(path, standin::StorageForm::Zip,
                               {{standin::kDisplayListsStream, Bytes("{\"" + model + "\": {}}")}});
        // Declared before doc and so destroyed after it.
        const CZipStorageNodesBoosterCleaner_c cleaner;
        DisplayListDocument doc;
        // A failed ASSERT leaves only this function; the calling test goes on to its own
        // expectations.
        ASSERT_EQ(ReadDisplayListFile(doc, path, target, nullptr), QXXDLReader_FileLoadResult::Ok);
    }

    const TemporaryFolder folder;
};

TEST_F(DocMgrAfterReadTest, OnlyAnAssemblyOrDrawingThatMayBeRefreshedGetsTheWatermark)
{
    // The first two rows meet all conditions. Each later row breaks one of them: a part instead of
    // an assembly or drawing, no library, lookup disabled, or stale stamps.
    const struct {
        std::string model;
        EString library;
        bool lookupDisabled;
        StampState stamps;
        bool watermarked;
    } kCases[] = {
        {"assemblyData", "C:\\found.dll", false, StampState::Current, true},
        {"drawingData", "C:\\found.dll", false, StampState::Current, true},
        {"partData", "C:\\found.dll", false, StampState::Current, false},
        {"drawingData", "", false, StampState::Current, false},
        {"drawingData", "C:\\found.dll", true, StampState::Current, false},
        {"drawingData", "C:\\found.dll", false, StampState::Stale, false},
    };
    for (const auto& test : kCases) {
        // Gives the row's index, as the model names repeat.
        SCOPED_TRACE(&test - kCases);
        g_docMgrPath = test.library;
        viewer.options.docMgrLookupDisabled = test.lookupDisabled;
        // A new document for each case, so no watermark is left over from the one before. Its
        // stamp state has to be set before the read.
        standin::Document& target = viewer.NewDocument("target");
        target.docBase.stampState = test.stamps;

        Read(target, test.model);

        EXPECT_EQ(target.scene.watermarks.size(), test.watermarked ? 1U : 0U);
        EXPECT_EQ(target.scene.watermarksShown, test.watermarked);
        // Without a watermark the state is still expected to be AfterRead.
        EXPECT_EQ(target.docBase.watermarkState,
                  test.watermarked ? WatermarkState::Shown : WatermarkState::AfterRead);
    }
}

TEST_F(DocMgrAfterReadTest, DisabledLookupSearchesForNoLibrary)
{
    // The marker for "not searched yet" must survive the read, which shows that the disabled
    // option stops even the search and not just the watermark.
    g_docMgrPath = kDocMgrNotSearchedYet;
    viewer.options.docMgrLookupDisabled = true;
    Read(document, "assemblyData");
    EXPECT_EQ(g_docMgrPath, kDocMgrNotSearchedYet);

    viewer.options.docMgrLookupDisabled = false;
    // A part gets no watermark, yet reading it starts the search. The test asks only that the
    // marker is gone, not what was found, since that depends on the machine.
    Read(document, "partData");
    EXPECT_NE(g_docMgrPath, kDocMgrNotSearchedYet);
}

} // namespace
