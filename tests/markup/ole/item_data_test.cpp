/*
 * Imports archives that carry a display list and a list of OLE items, and checks what arrives in
 * the document's item container. Extend has to attach the container first; without it an import
 * passes over the items, even damaged ones. A later import into the same document replaces the
 * earlier items and sheets.
 */
#include "markup/ole/item_data.h"

#include "addin/core/resources.h"
#include "markup/ole/extensions.h"
#include "platform/reader/callbacks.h"
#include "tests/markup/ole/fixture.h"
#include "tests/support/import_test.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;

class OleImportTest : public ImportTest {
protected:
    OleItemContainer& Extend()
    {
        OleAppExtension().DocumentCreated(document);
        return *GetOleItemContainer(document);
    }

    bool ImportWithItems(std::string_view displayLists, std::string_view items)
    {
        return Import(Pack(displayLists, {{"Contents/OleItems", Bytes(items)}}));
    }
};

TEST_F(OleImportTest, ReadReplacesTheItemsAndTheirSheetsAndLeavesNoTemporaryFile)
{
    OleItemContainer& container = Extend();
    const PrivateTempFolder tempFolder;
    const auto numbered = [](int number) { return Pointee(Field(&CRectItem::itemNumber, number)); };
    // A leftover code, so that the 0 expected below must come from the import itself.
    container.SetReadErrorCode(99);

    // The null keeps its place in the list, so entry 2 of the sheets still belongs to item -5.
    ASSERT_TRUE(ImportWithItems(R"({"drawingData": {"oleItemSheets": [1, 0, 2]}})",
                                R"({"items": [{"itemNumber": 4}, null, {"itemNumber": -5}]})"));
    EXPECT_THAT(container.GetOleItems(), ElementsAre(numbered(4), nullptr, numbered(-5)));
    EXPECT_THAT(container.GetOleItemSheets(), ElementsAre(1, 0, 2));
    EXPECT_EQ(container.GetReadErrorCode(), 0U);

    ASSERT_TRUE(ImportWithItems(R"({"partData": {}})", R"({"items": [{"itemNumber": 6}]})"));
    EXPECT_THAT(container.GetOleItems(), ElementsAre(numbered(6)));
    EXPECT_THAT(container.GetOleItemSheets(), IsEmpty());
    EXPECT_TRUE(tempFolder.IsEmpty());
}

TEST_F(OleImportTest, DamagedItemsEndTheImportUnlessTheDocumentHasNoPlaceForThem)
{
    // The first item is sound and the second is not, as its picture is a number. Neither reaches
    // the container.
    constexpr char kDamaged[] = R"({"items": [{}, {"picture": 1}]})";
    EXPECT_TRUE(ImportWithItems(R"({"partData": {}})", kDamaged));

    OleItemContainer& container = Extend();
    EXPECT_FALSE(ImportWithItems(R"({"partData": {}})", kDamaged));
    EXPECT_THAT(MessageTexts(), ElementsAre(LoadText(StringId::BadOleItems).GetAsUTF8()));
    EXPECT_THAT(container.GetOleItems(), IsEmpty());
    EXPECT_EQ(GetQXDL_Callbacks(), nullptr);
}
