/*
 * Takes the OLE archive entry through an archive file and checks what becomes of the items and
 * sheets. SavedEntry writes the document's state and returns the raw bytes, LoadEntry feeds bytes
 * in, and both share one archive, handler and container. An entry holds a version, an item count
 * with its items, then a sheet count with its sheets. A load that fails must not leave earlier
 * items behind.
 */
#include "markup/ole/archive_handler.h"

#include "markup/ole/item_data.h"
#include "markup/ole/item_images.h"
#include "platform/classlib/exceptions.h"
#include "platform/foundation/file_archive.h"
#include "standin/foundation/disk.h"
#include "tests/markup/ole/fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OleArchiveTest : public OleTest {
protected:
    // The body runs before the members are destroyed, so m_tempFolder can still be examined here.
    ~OleArchiveTest() override { EXPECT_TRUE(m_tempFolder.IsEmpty()) << "a temporary file was left behind"; }

    CByteArray SavedEntry()
    {
        const EFile copy(folder.PathOf("copy"));
        EXPECT_TRUE(handler.Save(nullptr, archive));
        EXPECT_TRUE(archive.ReadOneFileToDiskFile("OLE", copy));
        return standin::ReadWholeFile(copy.GetPathAndFile()).value();
    }

    bool LoadEntry(const CByteArray& bytes)
    {
        archive.WriteFileFromDiskFile("OLE", EFile(folder.Write("entry", bytes)));
        return handler.Load(archive);
    }

    TemporaryFolder folder;
    EFileArchive archive{EFile(folder.PathOf("document"))};
    // The base constructor has already extended the document, so the handler is registered by now;
    // at(0) would throw on an empty list.
    EArchiveHandler& handler = *document.archiveHandlers.at(0);

private:
    PrivateTempFolder m_tempFolder;
};

TEST_F(OleArchiveTest, EntryOfADocumentWithoutItemsIsThreeNumbers)
{
    EXPECT_EQ(SavedEntry(), Words({13000, 0, 0}));
    EXPECT_EQ(handler.GetSize(archive), 12U);
    EXPECT_TRUE(handler.MatchesName("Ole"));
    EXPECT_FALSE(handler.MatchesName("OLE2"));
}

TEST_F(OleArchiveTest, RefreshBringsBackEqualItemsAndSheets)
{
    // The fixture owns this object, so it outlives the refresh and can be compared with its
    // replacement.
    CRectItem& first = AddItem({1, 2, 3}, {4, 5, 6});
    first.itemType = CRectItem::Type::Static;
    first.drawFlag = false;
    first.presentation = {1, 2, 3};
    container.GetOleItems().push_back(nullptr);
    AddItem().box = {};
    container.GetOleItemSheets() = {2, 0, 0xFFFFFFFF};

    RefreshOleItemData(document);

    const OleItemList& items = container.GetOleItems();
    ASSERT_THAT(items, ElementsAre(testing::Ne(&first), nullptr, testing::NotNull()));
    const auto members = [](const CRectItem& item) {
        return std::tie(item.itemNumber, item.itemType, item.drawFlag, item.usesMetaFile, item.box.low,
                        item.box.high, item.picture, item.presentation);
    };
    EXPECT_EQ(members(*items[0]), members(first));
    EXPECT_EQ(items[2]->getBBox(), nullptr);
    EXPECT_THAT(container.GetOleItemSheets(), ElementsAre(2, 0, 0xFFFFFFFF));
}

TEST_F(OleArchiveTest, SheetsAreReadFromVersion4470On)
{
    EXPECT_TRUE(LoadEntry(Words({4470, 0, 1, 9})));
    EXPECT_THAT(container.GetOleItemSheets(), ElementsAre(9));

    AddItem();
    CByteArray old = SavedEntry();
    // Turns the entry into an older one: the version word is overwritten, then the last 8 bytes
    // go, which are the sheet count 1 and the sheet 9.
    std::ranges::copy(Words({4469}), old.begin());
    old.resize(old.size() - Words({1, 9}).size());

    EXPECT_TRUE(LoadEntry(old));
    EXPECT_THAT(container.GetOleItems(), SizeIs(1));
    EXPECT_THAT(container.GetOleItemSheets(), IsEmpty());
}

TEST_F(OleArchiveTest, MissingEntryLeavesNoItems)
{
    AddItem();
    container.GetOleItemSheets() = {1};

    EXPECT_FALSE(handler.Load(archive));
    EXPECT_THAT(container.GetOleItems(), IsEmpty());
    EXPECT_THAT(container.GetOleItemSheets(), IsEmpty());
}

TEST_F(OleArchiveTest, DamagedEntryRaisesAndLeavesNoItems)
{
    AddItem().picture = {1, 2, 3};
    container.GetOleItemSheets() = {1};
    const CByteArray whole = SavedEntry();
    std::vector<CByteArray> damaged = {Words({13000, 0xFFFFFFFF, 0}), Words({13000, 0, 0xFFFFFFFF}),
                                       Words({13000, 1, 77, 0})};
    // Adds each proper prefix, from zero bytes up to one byte short of the whole, so a cut inside
    // a field is covered too.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        damaged.emplace_back(whole.begin(), end);

    for (const CByteArray& bytes : damaged) {
        EXPECT_THROW(LoadEntry(bytes), CArchiveException) << bytes.size();
        EXPECT_THAT(container.GetOleItems(), IsEmpty());
    }
}

TEST_F(OleArchiveTest, ItemThatATableTookIsReleasedWithItsDocument)
{
    AddItem().drawFlag = false;
    RefreshOleItemData(document);
    const auto witness = std::make_shared<int>();
    // The item now shares ownership of witness, so the count is 2 while the item lives and 1 once
    // it is released.
    container.GetOleItems().at(0)->metaFile = {witness, nullptr};

    // AddItem gave the first item the number 100, and the refresh kept it.
    RenderOleItemsById(std::array{100}, container.GetOleItems());
    EXPECT_EQ(witness.use_count(), 2);
    document.GetExtensionList().Clear();
    EXPECT_EQ(witness.use_count(), 1);
}
