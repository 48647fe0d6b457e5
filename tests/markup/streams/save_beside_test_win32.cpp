#include "addin/core/paths.h"
#include "addin/core/resources.h"
#include "markup/streams/compound_streams.h"
#include "markup/streams/save_refusal.h"
#include "platform/classlib/com_ptr_win32.h"
#include "standin/foundation/disk.h"
#include "tests/markup/streams/saved_document.h"

#include <filesystem>
#include <memory>

#include <windows.h>
// After windows.h.
#include <sddl.h>

namespace {

using testing::ElementsAre;

constexpr CLSID kPartClass = {0x1234abcd, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
constexpr CLSID kItemClass = {0x5678ef01, 0xa, 0xb, {0xc, 0xd, 0xe, 0xf, 1, 2, 3, 4}};
constexpr DWORD kStateBits = 0x00a5;
constexpr DWORD kWrite = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// An element as another program would find it: a stream's bytes, a storage's class and state bits.
struct Element {
    std::wstring path;
    DWORD type;
    CLSID id;
    DWORD stateBits;
    CByteArray bytes;

    bool operator==(const Element& other) const
    {
        return path == other.path && type == other.type && IsEqualCLSID(id, other.id) &&
               stateBits == other.stateBits && bytes == other.bytes;
    }
};

void PrintTo(const Element& element, std::ostream* out)
{
    *out << EString(element.path).GetAsUTF8() << " (" << element.bytes.size() << " bytes)";
}

void Collect(IStorage& storage, const std::wstring& path, std::vector<Element>& elements)
{
    CComPtr<IEnumSTATSTG> list;
    storage.EnumElements(0, nullptr, 0, list.Receive());
    STATSTG about{};
    while (list && list->Next(1, &about, nullptr) == S_OK) {
        const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> name(about.pwcsName, CoTaskMemFree);
        Element element{path + L"/" + name.get(), about.type, about.clsid, about.grfStateBits, {}};
        if (about.type == STGTY_STREAM) {
            CComPtr<IStream> stream;
            storage.OpenStream(name.get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
            element.bytes.resize(about.cbSize.QuadPart);
            ULONG read = 0;
            stream->Read(element.bytes.data(), static_cast<ULONG>(element.bytes.size()), &read);
        }
        elements.push_back(element);
        if (about.type == STGTY_STORAGE) {
            CComPtr<IStorage> child;
            storage.OpenStorage(name.get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                child.Receive());
            Collect(*child, element.path, elements);
        }
    }
}

std::wstring ThisUser()
{
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    std::vector<std::byte> user(256);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
    CloseHandle(token);
    wchar_t* text = nullptr;
    ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text);
    std::wstring sid = text ? text : L"";
    LocalFree(text);
    return sid;
}

class SaveBesideTest : public SavedDocumentTest {
protected:
    SaveBesideTest() { AddSomeOfEach(); }

    EString Path() const { return request.file.GetPathAndFile(); }
    std::wstring WidePath() const { return Path().GetAsWide(); }

    // Storages with classes and state bits, streams of the CAD product's, and old markup.
    void MakeRichFile(ULONG sectorSize)
    {
        STGOPTIONS options{
            .usVersion = 1, .reserved = 0, .ulSectorSize = sectorSize, .pwcsTemplateFile = nullptr};
        CComPtr<IStorage> root;
        ASSERT_HRESULT_SUCCEEDED(StgCreateStorageEx(WidePath().c_str(), kWrite | STGM_CREATE, STGFMT_DOCFILE,
                                                    0, &options, nullptr, IID_IStorage, root.ReceiveVoid()));
        root->SetClass(kPartClass);
        CComPtr<IStorage> contents;
        CComPtr<IStorage> item;
        root->CreateStorage(L"Contents", kWrite, 0, 0, contents.Receive());
        contents->SetStateBits(kStateBits, kStateBits);
        contents->CreateStorage(L"Item 1", kWrite, 0, 0, item.Receive());
        item->SetClass(kItemClass);
        WriteStream(*root, L"DisplayLists", Bytes("{}"));
        WriteStream(*contents, L"VantixMarkup", Bytes("old markup"));
        WriteStream(*contents, L"Other", CByteArray(100'000, 0x5a));
        WriteStream(*item, L"\x01Ole", Bytes("embedded"));
        ASSERT_HRESULT_SUCCEEDED(root->Commit(STGC_DEFAULT));
    }

    static void WriteStream(IStorage& storage, const wchar_t* name, const CByteArray& bytes)
    {
        CComPtr<IStream> stream;
        storage.CreateStream(name, kWrite, 0, 0, stream.Receive());
        ULONG written = 0;
        stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    }

    // All but the viewer's streams.
    std::vector<Element> ElementsOfOthers() const
    {
        CComPtr<IStorage> root;
        StgOpenStorage(WidePath().c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0,
                       root.Receive());
        std::vector<Element> elements;
        STATSTG about{};
        if (!root || FAILED(root->Stat(&about, STATFLAG_NONAME)))
            return elements;
        elements.push_back({L"", about.type, about.clsid, about.grfStateBits, {}});
        Collect(*root, L"", elements);
        std::erase_if(elements, [](const Element& element) {
            return element.path == L"/Contents/VantixMarkup" || element.path == L"/Contents/VantixStamps";
        });
        return elements;
    }

    unsigned SectorShift() const { return FileBytes().at(30); }

    // Which file of the disk the document's name leads to.
    std::uint64_t FileId() const
    {
        const HANDLE file = CreateFileW(WidePath().c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        BY_HANDLE_FILE_INFORMATION information{};
        GetFileInformationByHandle(file, &information);
        CloseHandle(file);
        return (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    }

    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(WidePath()).parent_path()))
            names.push_back(EString(entry.path().filename().wstring()).GetAsUTF8());
        return names;
    }

    std::string RefusalText(SaveRefusal reason) const { return SaveRefusalText(reason, Path()).GetAsUTF8(); }

    // Opened as another program would hold it: others may read it, but neither change nor remove it.
    HANDLE Hold(const EString& path) const
    {
        return CreateFileW(path.GetAsWide().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    }
};

} // namespace

TEST_F(SaveBesideTest, EveryElementButTheViewersStreamsKeepsItsBytesClassAndStateBits)
{
    for (const ULONG sectorSize : {512U, 4096U}) {
        SCOPED_TRACE(testing::Message() << sectorSize << " bytes a sector");
        MakeRichFile(sectorSize);
        const std::vector<Element> before = ElementsOfOthers();
        const unsigned shift = SectorShift();

        ASSERT_TRUE(Save());

        EXPECT_EQ(ElementsOfOthers(), before);
        EXPECT_EQ(SectorShift(), shift);
        EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
        EXPECT_THAT(FilesInFolder(), ElementsAre("plate.qrxprt"));
    }
}

// Wine keeps no creation time that can be set, so a new file cannot be given the document's.
TEST_F(SaveBesideTest, DocumentKeepsItsAttributesBesideAndRightsOfItsOwnInPlace)
{
    const auto rights = [&] {
        DWORD size = 0;
        GetFileSecurityW(WidePath().c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        std::vector<std::byte> bytes(size);
        GetFileSecurityW(WidePath().c_str(), DACL_SECURITY_INFORMATION, bytes.data(), size, &size);
        return bytes;
    };
    MakeRichFile(512);
    ASSERT_TRUE(SetFileAttributesW(WidePath().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    const DWORD attributesBefore = GetFileAttributesW(WidePath().c_str());
    const std::uint64_t fileBefore = FileId();

    ASSERT_TRUE(Save()) << testing::PrintToString(MessageTexts());

    EXPECT_NE(FileId(), fileBefore) << "the copy should have taken the document's place";
    EXPECT_EQ(GetFileAttributesW(WidePath().c_str()), attributesBefore);

    // Only this user may open it, which a new file does not inherit, and which the copy is not given: the
    // system's mapping of rights to permissions would let the owner's group in.
    PSECURITY_DESCRIPTOR own = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        (L"D:P(A;;FA;;;" + ThisUser() + L")").c_str(), SDDL_REVISION_1, &own, nullptr));
    ASSERT_TRUE(SetFileSecurityW(WidePath().c_str(), DACL_SECURITY_INFORMATION, own));
    LocalFree(own);
    const std::vector<std::byte> rightsBefore = rights();
    const std::uint64_t ownFile = FileId();

    ASSERT_TRUE(Save()) << testing::PrintToString(MessageTexts());

    EXPECT_EQ(FileId(), ownFile) << "the document should have been saved in place";
    EXPECT_EQ(rights(), rightsBefore);
    EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
}

TEST_F(SaveBesideTest, HardLinkedDocumentIsSavedInPlaceSoThatEveryNameShowsTheSave)
{
    MakeRichFile(512);
    const EString other = folder.PathOf("other name.qrxprt");
    ASSERT_TRUE(CreateHardLinkW(other.GetAsWide().c_str(), WidePath().c_str(), nullptr));

    ASSERT_TRUE(Save());

    EXPECT_EQ(standin::ReadWholeFile(other), FileBytes());
    EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
}

TEST_F(SaveBesideTest, DocumentHeldByAnotherProgramAtTheReplaceIsInUse)
{
    MakeRichFile(512);
    const CByteArray before = FileBytes();
    const HANDLE holder = Hold(Path());
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    EXPECT_FALSE(Save());
    CloseHandle(holder);

    EXPECT_EQ(FileBytes(), before);
    EXPECT_THAT(MessageTexts(), ElementsAre(RefusalText(SaveRefusal::InUse)));
    EXPECT_THAT(FilesInFolder(), ElementsAre("plate.qrxprt"));
}

TEST_F(SaveBesideTest, CopyThatAnEarlierSaveLeftIsRemovedUnlessAnotherSaveHoldsIt)
{
    MakeRichFile(512);
    const CByteArray before = FileBytes();
    const EString leftOver = Path() + ".VantixQXDisplayLists-save";
    folder.Write(FileNameOf(leftOver), "what a killed save left");
    const HANDLE holder =
        CreateFileW(leftOver.GetAsWide().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    EXPECT_FALSE(Save());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_THAT(MessageTexts(), ElementsAre(RefusalText(SaveRefusal::InUse)));
    CloseHandle(holder);

    EXPECT_TRUE(Save());
    EXPECT_THAT(FilesInFolder(), ElementsAre("plate.qrxprt"));
}

// The mark takes such a name past the 255 units of UTF-16 that Windows takes, or the 255 bytes of UTF-8 that
// a file system takes under Wine.
TEST_F(SaveBesideTest, DocumentWhoseNameLeavesNoRoomForTheMarkIsSavedInPlace)
{
    for (const std::wstring& name : {std::wstring(233, L'a'), std::wstring(77, L'\u56f3')}) {
        SCOPED_TRACE(EString(name).GetAsUTF8());
        request = ImportRequest{EFile(folder.PathOf(name + L".qrxprt"))};
        MakeRichFile(512);
        const std::vector<Element> before = ElementsOfOthers();
        const std::uint64_t fileBefore = FileId();

        ASSERT_TRUE(Save()) << testing::PrintToString(MessageTexts());

        EXPECT_EQ(FileId(), fileBefore);
        EXPECT_EQ(ElementsOfOthers(), before);
        EXPECT_EQ(Stored("VantixMarkup"), MarkupStream());
        EXPECT_THAT(FilesInFolder(), ElementsAre(FileNameOf(Path()).GetAsUTF8()));
        DeleteFileW(WidePath().c_str());
    }
}
