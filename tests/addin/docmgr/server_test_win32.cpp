// The module against the stand-in qxdocumentmgr.dll, through COM and through its flat exports.
#include "addin/docmgr/server.h"

#include "addin/docmgr/dynamic_items.h"
#include "addin/docmgr/library_search.h"
#include "addin/docmgr/path_array_win32.h"
#include "addin/docmgr/replaced_files.h"
#include "addin/import/display_list_document.h"
#include "platform/classlib/activation_scope_win32.h"
#include "platform/classlib/automation_win32.h"
#include "platform/classlib/com_apartment_win32.h"
#include "platform/docmgr/interfaces_win32.h"
#include "platform/utilities/system.h"
#include "standin/reader/packing.h"
#include "tests/addin/docmgr/item_labels.h"
#include "tests/support/folders.h"
#include "tests/support/scene_test.h"
#include "tests/support/task_memory_win32.h"

#include <bit>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// This compiler points to a virtual function with its offset in the table, plus one.
template <class Operation>
std::size_t PositionOf(Operation operation)
{
    return std::bit_cast<std::array<std::size_t, 2>>(operation)[0] / sizeof(void*);
}

TEST(DocMgrInterfacesTest, OperationsAreWhereTheComponentHasThem)
{
    EXPECT_EQ(PositionOf(&IDocMgrFactory::ObtainApplication), 3U);
    EXPECT_EQ(PositionOf(&IDocMgrApplication::OpenDocument), 3U);
    EXPECT_EQ(PositionOf(&IDocMgrApplication::CreateSearchOptions), 6U);
    EXPECT_EQ(PositionOf(&IDocMgrSearchOptions::SetSearchMask), 8U);
    EXPECT_EQ(PositionOf(&IDocMgrDocument::ListExternalReferences), 5U);
    EXPECT_EQ(PositionOf(&IDocMgrDocument::CloseDocument), 18U);
    EXPECT_EQ(PositionOf(&IDocMgrDocumentExt::ListReferencePairs), 55U);
    EXPECT_EQ(PositionOf(&IDocMgrDocumentExt::ListReferences), 69U);
}

TEST(PathArrayTest, OnlyAVectorOfStringsHoldsPaths)
{
    const auto read = [](VARTYPE type, SAFEARRAY* array) {
        CComVariant value;
        value.vt = type;
        value.parray = array;
        return ReadPathArray(value);
    };
    SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 1, 2);
    static_cast<BSTR*>(strings->pvData)[1] = SysAllocString(L"second");
    SAFEARRAYBOUND square[] = {{2, 0}, {2, 0}};

    EXPECT_THAT(read(VT_ARRAY | VT_BSTR, strings), ElementsAre("", "second"));
    EXPECT_THAT(read(VT_ARRAY | VT_BSTR, nullptr), IsEmpty());
    EXPECT_THAT(read(VT_ARRAY | VT_BSTR, SafeArrayCreate(VT_BSTR, 2, square)), IsEmpty());
    EXPECT_THAT(read(VT_ARRAY | VT_I4, SafeArrayCreateVector(VT_I4, 0, 2)), IsEmpty());
    EXPECT_THAT(read(VT_EMPTY, nullptr), IsEmpty());
}

/// The tear-down checks that no object of the server, and no array, is left.
class DocMgrServerTest : public SceneTest {
protected:
    ~DocMgrServerTest() override
    {
        const auto canUnload = GetProcAddress(m_library, "DllCanUnloadNow");
        EXPECT_EQ(std::bit_cast<LPFNCANUNLOADNOW>(canUnload)(), S_OK);
        EXPECT_EQ(m_memory.BlocksInUse(), 0);
    }

    EString Write(const EString& name, std::string_view facts)
    {
        const EString path = folder.PathOf(name);
        standin::WriteDocument(path, standin::StorageForm::Zip, {{"Contents/DocumentManager", Bytes(facts)}});
        return path;
    }

    /// Gives `doc` one view with the items, and returns what becomes of them.
    std::string Refresh(const DisplayItemList& items)
    {
        doc.drawingData = std::make_unique<ModelDisplayData>();
        auto& bucket = doc.drawingData->views.emplace_back().bucket = std::make_unique<uiViewBucket_c>();
        bucket->data = {.firstItems = items};
        PostLoadDocMgr(doc);
        return Labels(bucket->data->firstItems);
    }

    const TemporaryFolder folder;
    const CString libraryPath = (LocalUtils::GetViewerDir() + "\\qxdocumentmgr.dll").GetAsWide();
    std::optional<ActivationScope> comClass{libraryPath};
    DisplayListDocument doc;

private:
    const ComApartment m_apartment;
    const HMODULE m_library = LoadLibraryW(libraryPath.c_str());
    TaskMemoryCount m_memory;
};

TEST_F(DocMgrServerTest, WalkEndsInACircleAndPassesOverFilesThatDoNotOpen)
{
    const EString top =
        Write("top.qrxasm", R"({"oldFiles": ["C:\\Bolt.qrxprt"], "newFiles": ["C:\\Screw.qrxprt"],
        "references": ["C:\\gone.qrxasm", "C:\\damaged.qrxasm", "C:\\elsewhere\\sub.qrxasm"]})");
    Write("damaged.qrxasm", "{");
    Write("sub.qrxasm",
          R"({"oldFiles": ["Nut.qrxprt"], "newFiles": ["Cap.qrxprt"], "references": ["top.qrxasm"]})");

    EXPECT_THAT(FindReplacedFiles(top),
                ElementsAre(FieldsAre("bolt.qrxprt", "screw.qrxprt"), FieldsAre("nut.qrxprt", "cap.qrxprt")));
}

TEST_F(DocMgrServerTest, WithoutTheComClassNothingIsKnown)
{
    const EString top = Write("top.qrxasm", R"({"oldFiles": ["Bolt.qrxprt"], "newFiles": ["Screw.qrxprt"]})");
    comClass.reset();

    EXPECT_THAT(FindReplacedFiles(top), IsEmpty());
    EXPECT_EQ(DocMgrDocument::Open(top), nullptr);
}

TEST_F(DocMgrServerTest, PropertyIsReadFromAModelThatHasMoved)
{
    const ReferenceMap stored = {{L"C:\\old\\plate.qrxprt", L"model"}};
    Write("plate.qrxprt", R"({"customProperties": {"Material": "Brass"}})");
    doc.path = Write("plate.qrxdrw", R"({"references": ["C:\\old\\plate.qrxprt"]})").GetAsWide();
    doc.referenceMap = stored;
    doc.dynamicItemData = {{L"Material", L"model"}};

    EXPECT_EQ(Refresh(StoredRun(PropertyItem())), "Brass after");
    EXPECT_EQ(doc.referenceMap, stored);

    comClass.reset();
    EXPECT_EQ(Refresh(StoredRun(PropertyItem())), "stale after");
}

TEST_F(DocMgrServerTest, EachKindOfItemGoesToItsOwnExportAndAnUnknownOneStaysStale)
{
    doc.path = Write("plate.qrxdrw",
                     R"({"customProperties": {"Name": "custom"}, "summaryProperties": {"Name": "summary"},
        "revisionProperties": {"Name": "revision"}, "tables": {"Holes": [{"type": 18, "payload": {"text": "table"}}]}})")
                   .GetAsWide();
    doc.dynamicItemData = {{L"Name"}, {L"Unknown"}};

    EXPECT_EQ(Refresh({PropertyItem(DIT_CustomProperty), PropertyItem(DIT_SummaryProperty),
                       PropertyItem(DIT_RevisionProperty),
                       Item(DIT_Table, uoDisplayGTableItem_c{.name = L"Holes"})}),
              "custom summary revision table");
    for (const auto& unknown : {TableItem(), PropertyItem(DIT_CustomProperty, 1),
                                PropertyItem(DIT_CustomProperty, 2), PropertyItem(DIT_CustomProperty, -1)})
        EXPECT_EQ(Refresh(StoredRun(unknown)), "stale after");

    doc.path = folder.PathOf("gone.qrxdrw").GetAsWide();
    EXPECT_EQ(Refresh(StoredRun(PropertyItem())), "stale after");
}

} // namespace
