// The built DLL, loaded by name as the viewer loads it.
#include "addin/core/registry_win32.h"
#include "addin/core/resources.h"
#include "platform/classlib/com_ptr_win32.h"
#include "platform/utilities/system.h"
#include "tests/support/import_test.h"
#include "tests/support/private_registry_win32.h"

#include <clocale>

#include <oleauto.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LibraryTest : public ImportTest {
protected:
    // The add-ins' code lives in the library, so they have to be released while it is still
    // loaded. Freeing the library first would leave the viewer calling into unmapped memory.
    ~LibraryTest() override
    {
        viewer.ReleaseAddIns();
        FreeLibrary(library);
    }

    template <class Function>
    Function* Export(const char* name) const
    {
        // GetProcAddress gives null for a name that is not exported, so a missing export shows up
        // as a crash at the call, not as a failed expectation.
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    }

    const std::wstring path = (LocalUtils::GetViewerDir() + "\\VantixQXDisplayLists.dll").GetAsWide();
    // Members are initialized in the order of their declaration, so the German locale is in force
    // before the next member loads the library and its start-up code runs. Swapping the two would
    // overwrite what LoadingMakesNumbersNeutral looks at.
    const char* const localeBefore = std::setlocale(LC_ALL, "German");
    const HMODULE library = LoadLibraryW(path.c_str());
};

} // namespace

TEST_F(LibraryTest, ExportsSixUndecoratedNames)
{
    // The handle of a loaded module is its base address, and the offsets in its headers are
    // relative to that address. This lets the test read the export table straight from memory.
    const auto* base = reinterpret_cast<const char*>(library);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS64*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    std::vector<std::string> names;
    for (const DWORD name :
         std::span(reinterpret_cast<const DWORD*>(base + exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back(base + name);

    EXPECT_EQ(headers->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    // The linker sorts the name table, since the loader searches it by bisection, so the expected
    // names stand in alphabetical order. Comparing the whole list also catches an additional
    // export.
    EXPECT_THAT(names, ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                   "DllUnregisterServer", "VantixInitAddIn", "VantixInitAddInForMDReading"));
    EXPECT_GT(GetFileVersionInfoSizeW(path.c_str(), nullptr), 0U);
}

TEST_F(LibraryTest, LoadingMakesNumbersNeutral)
{
    // setlocale returns null when the German locale is not available, and the checks below would
    // then mean nothing. With a null name it only queries. The monetary category staying German
    // shows that the library changes selected categories and does not reset them all.
    ASSERT_NE(localeBefore, nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_THAT(std::setlocale(LC_TIME, nullptr), testing::Not(HasSubstr("German")));
    EXPECT_THAT(std::setlocale(LC_MONETARY, nullptr), HasSubstr("German"));
}

TEST_F(LibraryTest, OffersNoClass)
{
    // Starts out non-null so that the check for null below proves that the call cleared it.
    void* object = this;
    EXPECT_EQ(Export<decltype(DllGetClassObject)>("DllGetClassObject")(GUID_NULL, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(Export<HRESULT()>("DllCanUnloadNow")(), S_OK);
}

TEST_F(LibraryTest, RegistersAndRemovesItsTypeLibrary)
{
    CComPtr<ITypeLib> types;
    BSTR name = nullptr;
    // REGKIND_NONE loads the type library without registering it, so the keys found later can only
    // come from DllRegisterServer.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, types.Receive()), S_OK);
    types->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, L"VANTIXQXDISPLAYLISTSLib");
    // The caller owns the string that GetDocumentation hands out.
    SysFreeString(name);
    EXPECT_EQ(types->GetTypeInfoCount(), 0U);

    const PrivateRegistry classes(HKEY_CLASSES_ROOT);
    const EString key = "TypeLib\\{7C1D52E4-3B69-4F0A-9D37-5E82A6C41B90}";
    ASSERT_EQ(Export<HRESULT()>("DllRegisterServer")(), S_OK);
    DWORD rootKeys = 0;
    // The count of one holds only because the private classes root starts out empty. It covers
    // keys that a lookup by name would miss.
    RegQueryInfoKeyW(HKEY_CLASSES_ROOT, nullptr, nullptr, nullptr, &rootKeys, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(rootKeys, 1U) << "no class and no interface, only the type library";
    EXPECT_EQ(RegistryKey(HKEY_CLASSES_ROOT, key + "\\1.0").GetText(""),
              "VantixQXDisplayLists 1.0 Type Library");
    EXPECT_EQ(RegistryKey(HKEY_CLASSES_ROOT, key + "\\1.0\\0\\win64").GetText(""), path);

    EXPECT_EQ(Export<HRESULT()>("DllUnregisterServer")(), S_OK);
    EXPECT_FALSE(RegistryKey(HKEY_CLASSES_ROOT, key).IsOpen());
}

TEST_F(LibraryTest, AddInRegistersItsExtensionAndItsHandlersInOrder)
{
    AddIn* addIn = Export<AddIn*(HostContext*)>("VantixInitAddIn")(&viewer.context);
    // Registering with null must do nothing: the counts below allow for a single effective call.
    // They are read after Destroy, so the registered handlers must outlive the add-in object.
    addIn->RegisterHandlers(nullptr);
    addIn->RegisterHandlers(&viewer);
    addIn->Destroy();

    constexpr std::uint32_t kEole = 0x454F4C45;
    EXPECT_NE(viewer.GetExtensionList().FindExtension(kEole), nullptr);
    EXPECT_EQ(viewer.savers.size(), 1U);
    ASSERT_EQ(viewer.importers.size(), 2U);
    // This file is meant for both importers, so the order of registration decides which one the
    // viewer picks. The add-in's display list importer is the last in the list and accepts the
    // same file.
    const EFile both(Pack("{}", {{"Contents/Vantix", {1}}}, standin::StorageForm::Compound));
    EXPECT_EQ(viewer.FindImporter({both})->GetName(), "") << "the viewer's own model comes first";

    FileImporter& importer = *viewer.importers.back();
    EXPECT_TRUE(importer.CanImport({both}));
    EXPECT_EQ(importer.GetName(), "Quarrix Display List Importer Addin");
    EXPECT_THAT(importer.GetFileFilter().text.GetAsUTF8(),
                testing::MatchesRegex(".*Parts.*Assemblies.*Drawings.*Templates.*"));
    EXPECT_TRUE(importer.Import({EFile(Pack(R"({"partData": {}})"))}, document, nullptr));
}

TEST_F(LibraryTest, ImportWithoutAContextFailsWithAMessage)
{
    // This entry point receives no host context, only the registry. The same pack that imports
    // successfully in the test above must therefore fail here with a message, and no saver may be
    // registered.
    const auto initForReading = Export<void(HandlerRegistry*)>("VantixInitAddInForMDReading");
    initForReading(nullptr);
    initForReading(&viewer);

    EXPECT_THAT(viewer.savers, testing::IsEmpty());
    ASSERT_EQ(viewer.importers.size(), 1U);
    EXPECT_FALSE(viewer.importers[0]->Import({EFile(Pack(R"({"partData": {}})"))}, document, nullptr));
    EXPECT_THAT(MessageTexts(), ElementsAre(LoadText(StringId::UnexpectedError).GetAsUTF8()));
}
